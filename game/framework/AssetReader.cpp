/*
 * Turns one JSON object into typed, checked values and throws on the first thing that does not
 * fit. The accessors reach a field through Find, which notes the name in a record shared by copies
 * of the reader; Field then adds the presence and type checks, and the typed methods add range
 * checks. Nested objects get readers of their own, kept in the parent's record.
 * RejectUnknownFields walks that tree, so it belongs after the last read: a field not yet asked
 * for counts as unknown.
 */
#include "game/framework/AssetReader.h"

#include <cmath>
#include <limits>
#include <set>
#include <sstream>

namespace Velkor {

// Sits behind a shared pointer so that const accessors can write to it and copies of a reader add
// to the same record.
struct AssetReader::Visit {
    // Names asked for, whether or not the object has them; std::less<> lets a string_view be
    // looked up without building a string.
    std::set<std::string, std::less<>> read;
    // Copies of the readers handed out; each shares its record with the caller's reader, so later
    // reads through that one show up here.
    std::vector<AssetReader> children;
};

namespace {
using Json = nlohmann::json;

const char* KindOf(const Json& value) {
    switch (value.type()) {
        case Json::value_t::null: return "null";
        case Json::value_t::object: return "an object";
        case Json::value_t::array: return "an array";
        case Json::value_t::string: return "a string";
        case Json::value_t::boolean: return "a boolean";
        case Json::value_t::number_float: return "a real number";
        case Json::value_t::number_integer:
        case Json::value_t::number_unsigned: return "an integer";
        default: return "an unsupported value";
    }
}

// An integer field takes signed and unsigned values but not 3.0, which the parser stores as a real
// number.
bool IsKind(const Json& value, Json::value_t expected) {
    switch (expected) {
        case Json::value_t::number_integer: return value.is_number_integer();
        case Json::value_t::number_float: return value.is_number();  // 3 is a fine 3.0
        default: return value.type() == expected;
    }
}
}  // namespace

// Each construction starts an empty record, whereas copying a reader shares the existing one. The
// object check here is what lets Find and RejectUnknownFields treat the node as an object.
AssetReader::AssetReader(const Json& node, std::string file, std::string path)
    : node_(&node),
      file_(std::move(file)),
      path_(std::move(path)),
      visit_(std::make_shared<Visit>()) {
    if (!node.is_object()) Fail({}, std::string("expected an object, found ") + KindOf(node));
}

// In a reader at "elements[1]", the name "key" gives "elements[1].key" and an empty name gives
// "elements[1]" itself.
std::string AssetReader::FieldPath(std::string_view name) const {
    if (name.empty()) return path_;
    if (path_.empty()) return std::string(name);
    return path_ + "." + std::string(name);
}

void AssetReader::Fail(std::string_view name, const std::string& problem) const {
    throw AssetError(file_, FieldPath(name), problem);
}

const Json* AssetReader::Find(std::string_view name) const {
    // Noted before the lookup, so merely testing with Has makes a field known to
    // RejectUnknownFields.
    visit_->read.emplace(name);
    const auto it = node_->find(name);
    return it == node_->end() ? nullptr : &*it;
}

bool AssetReader::Has(std::string_view name) const { return Find(name) != nullptr; }

// A field holding null is present: it fails as the wrong type, not as missing.
const Json& AssetReader::Field(std::string_view name, Json::value_t expected,
                               const char* expectedText) const {
    const Json* value = Find(name);
    if (!value) Fail(name, std::string("is missing (expected ") + expectedText + ")");
    if (!IsKind(*value, expected)) {
        Fail(name, std::string("expected ") + expectedText + ", found " + KindOf(*value));
    }
    return *value;
}

int AssetReader::Int(std::string_view name) const {
    const Json& value = Field(name, Json::value_t::number_integer, "an integer");
    // The parser stores non-negative integers as unsigned. They are compared as such because a
    // value above the int64 range, such as 9223372036854775808, would turn negative if read as
    // signed and blur the check.
    if (value.is_number_unsigned()) {
        if (value.get<std::uint64_t>() >
            static_cast<std::uint64_t>(std::numeric_limits<int>::max())) {
            Fail(name, "is out of range");
        }
        return static_cast<int>(value.get<std::uint64_t>());
    }
    const auto number = value.get<std::int64_t>();
    if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max()) {
        Fail(name, "is out of range");
    }
    return static_cast<int>(number);
}

float AssetReader::Float(std::string_view name) const {
    const double value = Field(name, Json::value_t::number_float, "a number").get<double>();
    // A float cannot hold it: the cast would be undefined.
    if (std::abs(value) > static_cast<double>(std::numeric_limits<float>::max()))
        Fail(name, "is out of range");
    return static_cast<float>(value);
}

bool AssetReader::Bool(std::string_view name) const {
    return Field(name, Json::value_t::boolean, "a boolean").get<bool>();
}

std::string AssetReader::String(std::string_view name) const {
    return Field(name, Json::value_t::string, "a string").get<std::string>();
}

// Only an absent key gives the fallback; a present null goes to the required accessor and throws.
int AssetReader::Int(std::string_view name, int fallback) const {
    return Has(name) ? Int(name) : fallback;
}
float AssetReader::Float(std::string_view name, float fallback) const {
    return Has(name) ? Float(name) : fallback;
}
bool AssetReader::Bool(std::string_view name, bool fallback) const {
    return Has(name) ? Bool(name) : fallback;
}
std::string AssetReader::String(std::string_view name, std::string fallback) const {
    return Has(name) ? String(name) : std::move(fallback);
}

int AssetReader::Int(std::string_view name, int fallback, int min, int max) const {
    const int value = Int(name, fallback);
    // The fallback is checked as well: a missing field with fallback 0 and min 1 throws.
    if (value < min || value > max) FailRange(name, min, max);
    return value;
}

float AssetReader::Float(std::string_view name, float fallback, float min, float max) const {
    const float value = Float(name, fallback);
    // Written as a negation so that a NaN, for which both comparisons are false, is refused too.
    if (!(value >= min && value <= max)) FailRange(name, min, max);
    return value;
}

float AssetReader::NumberIn(std::string_view name, const Json& value, float min, float max) const {
    if (!value.is_number()) Fail(name, std::string("expected a number, found ") + KindOf(value));
    const double number = value.get<double>();
    // Compared as a double, before rounding: with max 1, the value 1.00000001 is refused although
    // its nearest float is exactly 1.
    if (!(number >= static_cast<double>(min) && number <= static_cast<double>(max)))
        FailRange(name, min, max);
    return static_cast<float>(number);
}

void AssetReader::FailRange(std::string_view name, double min, double max) const {
    std::ostringstream text;
    text << "must be from " << min << " to " << max;
    Fail(name, text.str());
}

// The constructor throws unless the node is an object, which is how Items refuses an array element
// of another type under its indexed path.
AssetReader AssetReader::ChildReader(const Json& node, std::string path) const {
    AssetReader child(node, file_, std::move(path));
    visit_->children.push_back(child);
    return child;
}

AssetReader AssetReader::Child(std::string_view name) const {
    return ChildReader(Field(name, Json::value_t::object, "an object"), FieldPath(name));
}

std::vector<AssetReader> AssetReader::Items(std::string_view name) const {
    const Json& array = Field(name, Json::value_t::array, "an array");
    std::vector<AssetReader> items;
    items.reserve(array.size());
    for (std::size_t i = 0; i < array.size(); ++i) {
        items.push_back(ChildReader(array[i], FieldPath(name) + "[" + std::to_string(i) + "]"));
    }
    return items;
}

// Checks this object's own fields first, then the child readers in the order they were made. A
// nested object that was only tested with Has, or taken through Node, has no child reader, so its
// inner fields are not checked.
void AssetReader::RejectUnknownFields() const {
    for (const auto& [key, value] : node_->items()) {
        if (!visit_->read.contains(key)) Fail(key, "is not a known field");
    }
    for (const AssetReader& child : visit_->children) child.RejectUnknownFields();
}

}  // namespace Velkor
