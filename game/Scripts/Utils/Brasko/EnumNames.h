#pragma once
// The names of an enumeration's values, which C++ cannot list by itself. Specialise next to the
// enumeration to let Extensions::ToEnum parse it:
//
//   template <> struct EnumNames<SortModeEnum> {
//       static constexpr std::array<std::pair<std::string_view, SortModeEnum>, 2> values{{
//           {"Discovery", SortModeEnum::Discovery}, {"Alphabetically", SortModeEnum::Alphabetically}}};
//   };

template <typename E>
struct EnumNames;
