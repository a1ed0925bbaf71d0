/*
 * Plays queued chunks back one byte at a time through the callbacks that ReaderOf binds to a
 * FakeKeyboard. Next refills the current line from the next chunk when it runs out, and Back and
 * Finish move within that same state. The reader holds a pointer to the keyboard, so the keyboard
 * must outlive it.
 */
#include "run/reader_fake_keyboard.h"

namespace loadgraph {
namespace {

constexpr std::size_t kFullRead = 132;

std::string Delivered(const FakeKeyboard::Chunk& chunk) {
  std::string bytes = chunk.bytes;
  if (bytes.size() < kFullRead && (bytes.empty() || bytes.back() != '\n')) bytes += '\n';
  return bytes;
}

FakeKeyboard& Of(void* source) {
  return *static_cast<FakeKeyboard*>(source);
}

void Begin(void* source) {
  ++Of(source).beginCalls;
}

int Next(void* source) {
  FakeKeyboard& k = Of(source);
  if (k.position >= k.line.size()) {
    if (k.nextChunk >= k.chunks.size()) return kEndOfInput;
    const FakeKeyboard::Chunk& chunk = k.chunks[k.nextChunk++];
    // The status uses up its chunk but leaves line and position alone, so the following call moves
    // on to the next chunk.
    if (chunk.status != 0) return chunk.status;
    k.line = Delivered(chunk);
    k.position = 0;
  }
  return static_cast<unsigned char>(k.line[k.position++]);
}

// Valid only after Next has returned a byte, when position is at least 1.
void Back(void* source) {
  --Of(source).position;
}

void Finish(void* source) {
  for (;;) {
    const int c = Next(source);
    // Statuses such as 6407 lie above the byte range, so they end the skipping too.
    if (c == '\n' || c < 0 || c > 255) return;
  }
}

void End(void* source, int status) {
  Of(source).endStatuses.push_back(status);
}

}  // namespace

FakeKeyboard KeyboardOf(const std::vector<std::string>& lines) {
  FakeKeyboard k;
  // A line longer than one read arrives in reads of 132 bytes.
  for (const std::string& line : lines) {
    std::size_t start = 0;
    // The body runs once even for an empty line, which Delivered then turns into a lone line feed;
    // 140 bytes become chunks of 132 and 8.
    do {
      k.chunks.push_back({line.substr(start, kFullRead), 0});
      start += kFullRead;
    } while (start < line.size());
  }
  return k;
}

KeyboardReader ReaderOf(FakeKeyboard& keyboard) {
  return KeyboardReader{&keyboard, Begin, Next, Back, Finish, End};
}

std::string Unread(const FakeKeyboard& keyboard) {
  std::string rest = keyboard.position < keyboard.line.size()
                         ? keyboard.line.substr(keyboard.position)
                         : std::string();
  for (std::size_t i = keyboard.nextChunk; i < keyboard.chunks.size(); ++i) {
    if (keyboard.chunks[i].status == 0) rest += Delivered(keyboard.chunks[i]);
  }
  return rest;
}

}  // namespace loadgraph
