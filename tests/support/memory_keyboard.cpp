/*
 * Serves bytes from chunks in memory through the callbacks of a KeyboardReader, whose source
 * pointer is the MemoryKeyboard itself. That object holds the position and the call records, so it
 * must outlive the reader. Next moves on to a new chunk when the current one is used up, and
 * Finish and Unread follow the same line-feed rule as Next.
 */
#include "support/memory_keyboard.h"

namespace loadgraph::testing {
namespace {

constexpr std::size_t kFullRead = 132;

// 131 bytes without a line feed get one, 132 do not; an empty chunk becomes a bare line feed.
bool GetsLineFeed(const std::string& bytes) {
  return bytes.size() < kFullRead && (bytes.empty() || bytes.back() != '\n');
}

MemoryKeyboard& Of(void* source) {
  return *static_cast<MemoryKeyboard*>(source);
}

// The bytes of the chunk read last, or null when it gave a status.
const std::string* CurrentLine(const MemoryKeyboard& k) {
  if (k.nextChunk == 0 || k.chunks[k.nextChunk - 1].status != 0) return nullptr;
  return &k.chunks[k.nextChunk - 1].bytes;
}

void Begin(void* source) {
  ++Of(source).beginCalls;
}

int Next(void* source) {
  MemoryKeyboard& k = Of(source);
  const std::string* line = CurrentLine(k);
  if (line == nullptr || k.position >= line->size()) {
    if (k.nextChunk >= k.chunks.size()) return kEndOfInput;
    MemoryKeyboard::Chunk& chunk = k.chunks[k.nextChunk++];
    if (chunk.status != 0) return chunk.status;
    // Added to the stored chunk itself, so position and Unread count the line feed like any other
    // byte.
    if (GetsLineFeed(chunk.bytes)) chunk.bytes += '\n';
    line = &chunk.bytes;
    k.position = 0;
  }
  // The cast keeps bytes from 128 up from turning negative and looking like a status.
  return static_cast<unsigned char>((*line)[k.position++]);
}

// Valid only after Next has given a byte, which the step back makes it give again.
void Back(void* source) {
  --Of(source).position;
}

// Drops input through the next line feed, or until Next gives a value outside the byte range.
void Finish(void* source) {
  for (;;) {
    const int c = Next(source);
    if (c == '\n' || c < 0 || c > 255) return;
  }
}

void End(void* source, ReadStatus status) {
  Of(source).endStatuses.push_back(status);
}

}  // namespace

MemoryKeyboard KeyboardOf(const std::vector<std::string>& lines) {
  MemoryKeyboard k;
  // A line longer than one read arrives in reads of 132 bytes.
  for (const std::string& line : lines) {
    std::size_t start = 0;
    // The body runs once even for an empty line, which gives one empty chunk; 200 bytes give
    // chunks of 132 and 68.
    do {
      k.chunks.push_back({line.substr(start, kFullRead), 0});
      start += kFullRead;
    } while (start < line.size());
  }
  return k;
}

KeyboardReader ReaderOf(MemoryKeyboard& keyboard) {
  return KeyboardReader{&keyboard, Begin, Next, Back, Finish, End};
}

void Retype(MemoryKeyboard& keyboard, std::string_view line) {
  // Keeps the first chunk and its string's storage, which the assign below reuses.
  keyboard.chunks.resize(1);
  keyboard.chunks[0].bytes.assign(line);
  keyboard.chunks[0].status = 0;
  keyboard.nextChunk = 0;
  keyboard.position = 0;
  keyboard.beginCalls = 0;
  keyboard.endStatuses.clear();
}

std::string Unread(const MemoryKeyboard& keyboard) {
  const std::string* line = CurrentLine(keyboard);
  std::string rest = line != nullptr && keyboard.position < line->size()
                         ? line->substr(keyboard.position)
                         : std::string();
  for (std::size_t i = keyboard.nextChunk; i < keyboard.chunks.size(); ++i) {
    const MemoryKeyboard::Chunk& chunk = keyboard.chunks[i];
    if (chunk.status == 0) rest += chunk.bytes + (GetsLineFeed(chunk.bytes) ? "\n" : "");
  }
  return rest;
}

}  // namespace loadgraph::testing
