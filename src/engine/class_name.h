#pragma once

#include <string>
#include <typeinfo>

namespace engine {

/// The name of a class as it is written in the source, with its namespaces.
std::string qualifiedClassName(const std::type_info& type);

/// The same without the namespaces.
std::string className(const std::type_info& type);

}  // namespace engine
