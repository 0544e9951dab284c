// The replay reader: any text reads without a fault, gives either a recording or a message, and
// a recording it accepts, written again, reads back to the same text.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/input/ReplayFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using engine::ReplayFile;
    const ReplayFile::Result read =
        ReplayFile::Parse(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!read.recording) {
        if (read.error.empty()) std::abort();  // a refusal always says why
        return 0;
    }
    const std::string text = ReplayFile::Write(*read.recording);
    const ReplayFile::Result again = ReplayFile::Parse(text);
    if (!again.recording || ReplayFile::Write(*again.recording) != text) std::abort();
    return 0;
}
