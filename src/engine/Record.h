#pragma once

#include <string>
#include <string_view>
#include <vector>

/// Lists a record's stored fields once, in order, for reading and writing (see engine/Json.h).
/// A record whose keys differ from its field names writes the function by hand:
///     template <class Visitor> void VisitFields(Visitor& field) { field("Key", member); }
#define ENGINE_RECORD(Type, ...)                                                                   \
    template <class Visitor> void VisitFields(Visitor& visitor) {                                  \
        static const auto engineFieldNames = ::engine::detail::SplitNames(#__VA_ARGS__);           \
        ::engine::detail::VisitNamed(visitor, engineFieldNames __VA_OPT__(, ) __VA_ARGS__);        \
    }                                                                                              \
    static_assert(std::is_class_v<Type>)

namespace engine::detail {

std::vector<std::string> SplitNames(std::string_view list);

template <class Visitor, class... Fields>
void VisitNamed([[maybe_unused]] Visitor& visitor,
                [[maybe_unused]] const std::vector<std::string>& names, Fields&... fields) {
    [[maybe_unused]] size_t index = 0;
    (visitor(names[index++], fields), ...);
}

} // namespace engine::detail
