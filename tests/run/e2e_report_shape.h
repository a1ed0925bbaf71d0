#pragma once

// Checks a report whose loads depend on the coefficient sets: every line but
// the value fields must be exactly the table's text, and each value field
// must hold a right-aligned number as a field shows it.

#include <gtest/gtest.h>

#include <string>

namespace loadgraph::e2e {

// `report` is the report file's bytes (code page 866, CR LF lines).
::testing::AssertionResult HasReportShape(const std::string& report);

}  // namespace loadgraph::e2e
