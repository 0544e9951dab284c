// The page address's options: any address gives arguments and problems, never a crash; the
// page's own folder or replay file comes first, and no other option names a file or folder.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <set>
#include <string>
#include <string_view>

#include "app/PageOptions.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::set<std::string> switches = {"--autoplay", "--shop", "--hash", "--stats"};
    static const std::set<std::string> valued = {"--levels",     "--seed",  "--ads",  "--frames",
                                                 "--start-time", "--equip", "--scene"};
    const std::string_view query(reinterpret_cast<const char*>(data), size);
    const PageOptions::Result result = PageOptions::ToArguments(query);
    const auto& args = result.arguments;
    if (args.size() < 2) std::abort();
    const bool ownPath = (args[0] == "--save-dir" && args[1] == "/save") ||
                         (args[0] == "--replay" && args[1] == PageOptions::kReplayFile);
    if (!ownPath) std::abort();
    for (std::size_t i = 2; i < args.size(); ++i) {
        if (valued.count(args[i])) {
            if (++i >= args.size()) std::abort();  // a valued option always has its value
        } else if (!switches.count(args[i])) {
            std::abort();  // anything else would be an option the page never passes
        }
    }
    return 0;
}
