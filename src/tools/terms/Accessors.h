#pragma once

#include <set>
#include <string>
#include <vector>

namespace terms {

/// A term of the table and the C++ name under which the game reads it.
struct Accessor {
    std::string name;
    std::string term;
};

/// Names every term, in character-code order. Terms that share a name are numbered in that order.
std::vector<Accessor> NameAccessors(const std::set<std::string>& terms);

/// The text of ScriptLocalization.h.
std::string ComposeHeader(const std::vector<Accessor>& accessors);

} // namespace terms
