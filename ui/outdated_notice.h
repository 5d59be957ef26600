#pragma once

#include <string_view>

class QLabel;
class QWidget;

namespace tovrane::ui {

// The line at the top of 计算过程 and 配箍设计 that says the inputs on screen
// are no longer those shown below; hidden until they differ.
QLabel* makeOutdatedNotice(QWidget* parent, std::string_view text);

} // namespace tovrane::ui
