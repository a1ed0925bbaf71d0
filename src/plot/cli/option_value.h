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

}  // namespace loadgraph::plot
