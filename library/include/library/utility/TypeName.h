#pragma once

#include <string>
#include <typeinfo>

namespace library {

// The readable name of a type without its namespaces ("SoundController"), for
// log lines and for naming the scene objects made for a type.
std::string ShortTypeName(const std::type_info& type);

template <class T>
std::string TypeName() {
    return ShortTypeName(typeid(T));
}

}  // namespace library
