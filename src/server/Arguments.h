#pragma once

#include "engine/Json.h"

#include <limits>
#include <string>
#include <vector>

namespace server {

/// Checked access to what a client sent. Each reader throws a `Refusal` that names the key when
/// the value is missing, of the wrong type or out of range.
class Arguments {
public:
    static constexpr int largestInt = std::numeric_limits<int>::max();

    /// `values` is an object, or null for no arguments, and must outlive this.
    explicit Arguments(const engine::Json& values) : values(values) {}

    /// Whether the key is there and not null.
    bool Has(const std::string& key) const;

    const std::string& Text(const std::string& key) const;
    std::string TextOr(const std::string& key, const std::string& fallback) const;
    /// A missing list is an empty one.
    std::vector<std::string> Texts(const std::string& key) const;
    /// A text of 1 to `longestName` bytes, fit to be stored as a key.
    const std::string& Name(const std::string& key) const;
    bool Flag(const std::string& key) const;
    bool FlagOr(const std::string& key, bool fallback) const;
    /// A whole number, written as 100 or as 100.0.
    int Int(const std::string& key, int least = 0, int most = largestInt) const;
    /// A finite number that is not negative.
    double Number(const std::string& key) const;
    /// Like `Number`, but it may also be sent as text ("1.5E+20").
    double NumberOrText(const std::string& key) const;
    const engine::Json& Array(const std::string& key) const;
    const engine::Json& Object(const std::string& key) const;

    /// Refuses the call: "`key` must be `expectation`".
    [[noreturn]] static void Reject(const std::string& key, const std::string& expectation);

    static constexpr std::size_t longestName = 200;

private:
    const engine::Json& Find(const std::string& key) const;

    const engine::Json& values;
};

} // namespace server
