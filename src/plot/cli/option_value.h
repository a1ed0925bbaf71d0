#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace loadgraph::plot {

// Whether an option may be given an empty value (that is checked later, with
// a message of its own) or needs one that is not empty.
enum class EmptyValue { refused, allowed };

// The value of option `name` when args[i] is that option: the next argument
// ("--name VALUE", "-o FILE", which moves i on to it), or what follows in
// the same one ("--name=VALUE", "-oFILE"); none when args[i] is another
// option. Throws PlotError "option NAME needs a value" when no argument
// follows, or when the value is empty and `empty` refuses that.
std::optional<std::string> OptionValue(std::string_view name, std::span<const std::string> args,
                                       std::size_t& i, EmptyValue empty = EmptyValue::refused);

// A name or a value given on the command line, as messages show it: in
// double quotes, shown as ShownText shows it.
std::string Quote(std::string_view text);

// The options of a companion's command line that take no value, and those
// that take one, each a field of the record `Given` that a scan of the
// arguments fills. `Given` has the field `output`, the value of -o.
template <typename Given>
struct FlagOption {
  const char* name;
  bool Given::*slot;
};

template <typename Given>
struct ValueOption {
  const char* name;
  std::optional<std::string> Given::*slot;
};

// Whether args[i] is one of the flags, now set.
template <typename Given, std::size_t N>
bool TakeFlag(const FlagOption<Given> (&options)[N], Given& given, const std::string& arg) {
  for (const FlagOption<Given>& option : options) {
    if (arg == option.name) {
      given.*option.slot = true;
      return true;
    }
  }
  return false;
}

// The output's empty name, refused with what an empty name cannot mean.
[[noreturn]] void RefuseEmptyOutputName(const char* option);

// Whether args[i] is one of the options with a value ("-o FILE", "-oFILE",
// "--name VALUE", "--name=VALUE"), now taken with it. The output's name may
// be given empty only to be refused as a name.
template <typename Given, std::size_t N>
bool TakeValue(const ValueOption<Given> (&options)[N], Given& given,
               std::span<const std::string> args, std::size_t& i) {
  for (const ValueOption<Given>& option : options) {
    const bool output = option.slot == &Given::output;
    auto value =
        OptionValue(option.name, args, i, output ? EmptyValue::allowed : EmptyValue::refused);
    if (!value) continue;
    if (output && value->empty()) RefuseEmptyOutputName(option.name);
    given.*option.slot = std::move(value);
    return true;
  }
  return false;
}

// An argument that names no option of `program`.
[[noreturn]] void RefuseUnknownOption(std::string_view program, const std::string& arg);

}  // namespace loadgraph::plot
