#pragma once

#include <QIcon>

#include <functional>

class QWidget;

// Gives the application its window icon once the window has painted its first frame. Finding a
// theme icon decodes every size the theme holds (and loads the image format plug-ins) and sends
// them all to the window manager: about a fifth of the start-up, for a picture nobody looks at
// before the window is up.
void setApplicationIconAfterFirstFrame(QWidget &window, std::function<QIcon()> loadIcon);
