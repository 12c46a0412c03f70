// Window-sized images in large memory pages.
#pragma once

#include <QImage>

namespace forms {

// A new image of this size and format, its pixels not yet set. An image of a quarter megabyte or
// more (the smallest window's) takes its memory in 2 MB pages where the system offers them: a
// window-sized image is written whole as soon as it is made, and on some machines the first write
// to each 4 KB page costs ten microseconds or more, a few milliseconds for the window, against a
// fifth of a millisecond for its one large page. Where the heap already gives large pages, the
// image comes from it, packed with the program's other blocks: a large page of its own would be
// cleared whole for the image's part of it, and a large page the system has just taken back
// costs several milliseconds to clear.
QImage makeLargeImage(QSize size, QImage::Format format);

} // namespace forms
