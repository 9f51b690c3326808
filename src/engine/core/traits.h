#pragma once

#include <type_traits>

namespace vantor {

// Whether T is an instance of the class template Template: kIsInstanceOf<T, std::vector>.
template <class T, template <class...> class Template>
inline constexpr bool kIsInstanceOf = false;

template <template <class...> class Template, class... Args>
inline constexpr bool kIsInstanceOf<Template<Args...>, Template> = true;

}  // namespace vantor
