// Window-sized images in large memory pages.
#pragma once

#include <QImage>

namespace forms {

// A new image of this size and format, its pixels not yet set. An image of a quarter megabyte or
// more (the smallest window's) takes its memory in 2 MB pages where the system offers them: a
// window-sized image is written whole as soon as it is made, and on some machines the first write
// to each 4 KB page costs ten microseconds or more, a few milliseconds for the window, against a
// fifth of a millisecond for its one large page.
QImage makeLargeImage(QSize size, QImage::Format format);

} // namespace forms
