/*
 * Turns the mangled name of a type into readable text, falling back on the mangled one.
 */
#include "engine/class_name.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace engine {

std::string qualifiedClassName(const std::type_info& type) {
    const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                           &std::free);
    return name ? name.get() : type.name();
}

std::string className(const std::type_info& type) {
    const std::string name = qualifiedClassName(type);
    // The search for a colon starts at the first '<' and goes back, so a::B<c::D> gives B<c::D>.
    // Without a colon, npos + 1 wraps to 0 and keeps the whole name.
    return name.substr(name.rfind(':', name.find('<')) + 1);
}

}  // namespace engine
