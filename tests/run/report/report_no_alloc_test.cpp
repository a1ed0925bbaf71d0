// Writing both report tables takes no memory from the heap: the writer walks
// constant tables and renders into fixed buffers. Every allocation of this
// test program is counted, and the count must not move while the tables are
// written into a sink that itself never allocates.

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <new>

#include "calc/load_study.h"
#include "run/report/report_tables.h"

namespace {

std::atomic<long> allocations{0};

}  // namespace

void* operator new(std::size_t size) {
  ++allocations;
  if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
  std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
  std::free(p);
}

namespace loadgraph {
namespace {

// A sink into a fixed area, as large as the whole report.
struct FixedArea {
  char bytes[8192];
  std::size_t used;
  int records;
};

RecordSink AreaSink(FixedArea& area) {
  return {&area,
          [](void* target, const char* text, std::size_t length) {
            auto* a = static_cast<FixedArea*>(target);
            if (a->used + length > sizeof a->bytes) std::abort();
            std::memcpy(a->bytes + a->used, text, length);
            a->used += length;
          },
          [](void* target, bool) { ++static_cast<FixedArea*>(target)->records; }};
}

TEST(ReportNoAllocation, TablesAreWrittenWithoutHeapMemory) {
  const LoadStudy study = ComputedLoadStudy(4, 120000.0f, 8760.0f);
  static FixedArea area{};
  const RecordSink sink = AreaSink(area);
  const long before = allocations.load();
  WriteAnnualTable(sink, study);
  WriteDailyTable(sink, study);
  const long after = allocations.load();
  EXPECT_EQ(after - before, 0);
  EXPECT_EQ(area.records, 57);
  EXPECT_GT(area.used, 3000u);  // the bytes did arrive
}

}  // namespace
}  // namespace loadgraph
