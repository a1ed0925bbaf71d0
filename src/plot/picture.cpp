#include "plot/picture.h"

namespace loadgraph::plot {

// Placeholder until the drawing lands.
std::string RenderPicture(std::span<const Study>, const PictureOptions&) {
  throw PictureError("drawing is not built yet");
}

}  // namespace loadgraph::plot
