// Internal to the GUI layer: the pixels of large images in memory of their own.
#pragma once
#include <QImage>

namespace vcl::detail {

// Pictures of this many bytes or more (a full-screen map or window surface) get memory of
// their own; smaller ones are ordinary images.
inline constexpr qsizetype LargeImageBytes = qsizetype(2) << 20;

// A new image of the size and format, with the format and bytes per line that
// QImage(width, height, format) gives and, like it, a null image when it cannot be had.
// The pixels of a large image lie in an anonymous mapping aligned to 2 MiB and advised for
// transparent huge pages, so that they are faulted in a few huge pages rather than in
// thousands of small ones; the mapping is released when the last copy of the image goes.
// Where huge pages are not to be had (switched off, not in the kernel, the advice refused) the
// image is an ordinary one. *zeroed (when given) tells whether every pixel byte is known to
// be zero, as fresh anonymous memory is; the pixels of an ordinary image are undefined.
QImage NewImage(int width, int height, QImage::Format format, bool* zeroed = nullptr);

// Whether large images get huge-page memory on this machine (the kernel has transparent
// huge pages and they are not switched off); read once.
bool HugePagesAvailable();

}  // namespace vcl::detail
