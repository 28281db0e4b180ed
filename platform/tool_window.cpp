// Tool windows as frameless top-level widgets that draw their own frame and caption and move
// themselves when the caption is dragged, asking the program with WM_MOVING at every step.
#include "platform/tool_window.h"

#include <QMouseEvent>
#include <QPainter>

#include "platform/qt_host.h"

namespace qz::platform {

namespace {

class ToolWidget : public QWidget {
 public:
  ToolWidget(WindowHost& host, QWidget* owner) : QWidget(owner, Qt::Tool | Qt::FramelessWindowHint), host_(host) {}

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    const QRect all = rect();
    // A raised frame in the grey of the controls, a dark caption bar with the title in white.
    p.fillRect(all, QColor(192, 192, 192));
    p.setPen(QColor(255, 255, 255));
    p.drawLine(1, 1, all.width() - 2, 1);
    p.drawLine(1, 1, 1, all.height() - 2);
    p.setPen(QColor(0, 0, 0));
    p.drawRect(all.adjusted(0, 0, -1, -1));
    p.setPen(QColor(128, 128, 128));
    p.drawLine(2, all.height() - 2, all.width() - 2, all.height() - 2);
    p.drawLine(all.width() - 2, 2, all.width() - 2, all.height() - 2);
    QRect caption(3, 3, all.width() - 6, ToolWindow::TopHeight - 5);
    p.fillRect(caption, QColor(0, 0, 128));
    p.setPen(QColor(255, 255, 255));
    QFont font = p.font();
    font.setBold(true);
    p.setFont(font);
    p.drawText(caption.adjusted(3, 0, -2, 0), Qt::AlignLeft | Qt::AlignVCenter, windowTitle());
  }

  void mousePressEvent(QMouseEvent* e) override {
    if (e->button() != Qt::LeftButton || e->position().y() >= ToolWindow::TopHeight) return;
    dragging_ = true;
    last_ = e->globalPosition().toPoint();
    QRect g = geometry();
    rect_ = Rect::fromSize(g.x(), g.y(), g.width(), g.height());
    grabMouse();
  }

  void mouseMoveEvent(QMouseEvent* e) override {
    if (!dragging_) return;
    QPoint now = e->globalPosition().toPoint();
    // The rectangle the window was last given, moved as far as the pointer moved since.
    Rect proposed = rect_.offset(now.x() - last_.x(), now.y() - last_.y());
    last_ = now;
    host_.send(WM_MOVING, 0, LParam(&proposed));
    rect_ = proposed;
    setGeometry(proposed.left, proposed.top, proposed.width(), proposed.height());
  }

  void mouseReleaseEvent(QMouseEvent* e) override {
    if (e->button() != Qt::LeftButton || !dragging_) return;
    dragging_ = false;
    releaseMouse();
  }

 private:
  WindowHost& host_;
  bool dragging_ = false;
  QPoint last_;
  Rect rect_;
};

}  // namespace

void ToolWindow::createTool(const std::string& title, const Rect& outer, Window& owner) {
  auto* top = new ToolWidget(*host_, widgetOf(&owner));
  host_->top = top;
  top->setWindowTitle(QString::fromStdString(title));
  top->setGeometry(outer.left, outer.top, outer.width(), outer.height());
  host_->client = new ClientWidget(*host_, top);
  host_->client->setGeometry(BorderWidth, TopHeight, outer.width() - 2 * BorderWidth,
                             outer.height() - TopHeight - BorderWidth);
  sendMessage(WM_CREATE);
}

}  // namespace qz::platform
