#include "plot/workbook/xlsx_calls.h"

#include <dlfcn.h>

#include <cstddef>
#include <map>

#include "plot/read/shown_text.h"
#include "plot/workbook/private_file.h"

// LOADGRAPH_XLSX_MODULE: the absolute path of the module in the build folder.
#ifndef LOADGRAPH_XLSX_MODULE
#error "LOADGRAPH_XLSX_MODULE must name the module"
#endif

namespace loadgraph::plot {
namespace {

// The module's path in a section of its own, of a fixed size, which
// installing the program rewrites with the installed module's path (padded
// with spaces where the build's is padded with zeros). The module is never
// looked for on a search path, in the working folder or where the
// environment says: only where the build or the installation put it.
// Volatile, so that the compiler reads what the section holds when the
// program runs and never what the build wrote into it.
constexpr std::size_t kModulePathSize = 4096;
[[gnu::used,
  gnu::section(".loadgraph_xlsx_module")]] volatile const char kModulePath[kModulePathSize] =
    LOADGRAPH_XLSX_MODULE;

}  // namespace

std::string XlsxModulePath() {
  std::string path;
  for (std::size_t at = 0; at < kModulePathSize && kModulePath[at] != '\0'; ++at) {
    path += kModulePath[at];
  }
  while (path.ends_with(' ')) path.pop_back();
  return path;
}

const XlsxCalls& LoadXlsxCalls(const std::string& path) {
  static std::map<std::string, const XlsxCalls*> loaded;
  if (const auto found = loaded.find(path); found != loaded.end()) return *found->second;
  // Bound now, so that a library that lacks a function fails here with
  // the library named, never in the middle of a workbook.
  void* module = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (module == nullptr) {
    throw WorkbookError("cannot load the workbook writer: " + ShownText(dlerror()));
  }
  using Table = const XlsxCalls* (*)();
  const auto table = reinterpret_cast<Table>(dlsym(module, kXlsxCallsSymbol));
  const XlsxCalls* calls = table == nullptr ? nullptr : table();
  if (calls == nullptr) {
    dlclose(module);
    throw WorkbookError("cannot load the workbook writer: " + ShownText(path) +
                        " is not its module");
  }
  return *loaded.emplace(path, calls).first->second;
}

}  // namespace loadgraph::plot
