#pragma once

#include <string>
#include <typeinfo>

namespace kunai {

// The class name of T without namespaces, as the scene names a manager's object.
std::string ClassNameOf(const std::type_info& type);

template <class T>
std::string ClassName() {
    return ClassNameOf(typeid(T));
}

}  // namespace kunai
