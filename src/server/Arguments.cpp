/*
 * Reads typed values out of a client's JSON arguments. The readers go through `Find`, which turns
 * a missing key into null, so that one type check covers both a missing and a mistyped value.
 * Failures end in `Reject`, which throws. The references handed out point into the caller's JSON
 * or a static null, not into this object.
 */
#include "server/Arguments.h"

#include "server/Refusal.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>

namespace server {

using engine::Json;

namespace {

// Callers pass NaN for a value that is missing or not a number, and the finite check refuses it
// with the same message.
double CheckedAmount(const std::string& key, double value) {
    if (!std::isfinite(value) || value < 0) {
        Arguments::Reject(key, "a number that is not negative");
    }
    return value;
}

} // namespace

bool Arguments::Has(const std::string& key) const {
    return !Find(key).is_null();
}

const std::string& Arguments::Text(const std::string& key) const {
    if (!Find(key).is_string()) {
        Reject(key, "a text");
    }
    return Find(key).get_ref<const std::string&>();
}

// The fallback stands in for a missing or null value only; a value of another type is still
// refused.
std::string Arguments::TextOr(const std::string& key, const std::string& fallback) const {
    return Has(key) ? Text(key) : fallback;
}

std::vector<std::string> Arguments::Texts(const std::string& key) const {
    std::vector<std::string> texts;
    if (!Has(key)) {
        return texts;
    }
    for (const Json& element : Array(key)) {
        if (!element.is_string()) {
            Reject(key, "a list of texts");
        }
        texts.push_back(element.get<std::string>());
    }
    return texts;
}

const std::string& Arguments::Name(const std::string& key) const {
    const std::string& name = Text(key);
    // `size()` counts bytes, so a text with multi-byte characters reaches the limit sooner.
    if (name.empty() || name.size() > longestName) {
        Reject(key, fmt::format("a text of 1 to {} characters", longestName));
    }
    return name;
}

bool Arguments::Flag(const std::string& key) const {
    if (!Find(key).is_boolean()) {
        Reject(key, "true or false");
    }
    return Find(key).get<bool>();
}

bool Arguments::FlagOr(const std::string& key, bool fallback) const {
    return Has(key) ? Flag(key) : fallback;
}

int Arguments::Int(const std::string& key, int least, int most) const {
    const double value = Find(key).is_number() ? Find(key).get<double>() : NAN;
    // Written as a negated range check because comparisons with NaN are false, which refuses NaN
    // too. With a range of 0 to 10, 7.0 passes, while 2.5 fails because it truncates to 2. The
    // range check also keeps the cast below within `int`.
    if (!(value >= least && value <= most) || value != std::trunc(value)) {
        Reject(key, fmt::format("a whole number from {} to {}", least, most));
    }
    return static_cast<int>(value);
}

double Arguments::Number(const std::string& key) const {
    return CheckedAmount(key, Find(key).is_number() ? Find(key).get<double>() : NAN);
}

double Arguments::NumberOrText(const std::string& key) const {
    if (!Find(key).is_string()) {
        return Number(key);
    }
    const std::string& text = Text(key);
    const char* end = text.data() + text.size();
    double value = NAN;
    // The whole text must be used up: "12abc" stops at the "a" and is refused. For "1e999" the
    // parser reaches the end but leaves `value` untouched on overflow, so it is still NaN and is
    // refused as well.
    return CheckedAmount(key, std::from_chars(text.data(), end, value).ptr == end ? value : NAN);
}

const Json& Arguments::Array(const std::string& key) const {
    if (!Find(key).is_array()) {
        Reject(key, "a list");
    }
    return Find(key);
}

const Json& Arguments::Object(const std::string& key) const {
    if (!Find(key).is_object()) {
        Reject(key, "an object");
    }
    return Find(key);
}

// The expectation goes out twice: in the message, and in `details` under the key, where a client
// can match it to the argument.
void Arguments::Reject(const std::string& key, const std::string& expectation) {
    Refusal refusal("InvalidParams", fmt::format("\"{}\" must be {}", key, expectation));
    refusal.details[key] = "must be " + expectation;
    throw refusal;
}

const Json& Arguments::Find(const std::string& key) const {
    // Static, because callers keep a reference to the result after this returns.
    static const Json missing;
    const auto found = values.find(key);
    return found == values.end() ? missing : *found;
}

} // namespace server
