// Reading windows through the widgets behind them.
#include "platform/testing/window_probes.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QTimer>

#include "platform/qt_host.h"
#include "platform/qt_types.h"

namespace qz::platform {

Canvas captureClient(Window& window) {
  WindowHost& host = window.host();
  if (!host.client) return {};
  host.erasePending = true;
  return canvasFromImage(host.client->grab().toImage());
}

Canvas shownPicture(PictureBox& box) {
  auto* label = qobject_cast<QLabel*>(box.host().widget.data());
  if (!label) return {};
  return canvasFromImage(label->pixmap().toImage());
}

std::optional<int> timerPeriod(const Window& window, int id) {
  const WindowHost& host = window.host();
  auto it = host.timers.find(id);
  if (it == host.timers.end() || !it->second->isActive()) return std::nullopt;
  return it->second->interval();
}

std::string openPopupText(const FrameWindow& frame) {
  const WindowHost& host = frame.host();
  if (!host.menuBar) return {};
  const QAction* active = host.menuBar->activeAction();
  return active && active->menu() && active->menu()->isVisible() ? active->text().toStdString() : std::string();
}

std::optional<ShownModal> readTheModalItOpens(const std::function<void()>& show) {
  std::optional<ShownModal> shown;
  QTimer reader;
  QObject::connect(&reader, &QTimer::timeout, [&] {
    auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    if (!dialog || !dialog->isVisible()) return;
    reader.stop();
    ShownModal modal;
    modal.caption = dialog->windowTitle().toStdString();
    const auto* box = dialog->findChild<QDialogButtonBox*>();
    if (box)
      for (const QAbstractButton* button : box->buttons()) modal.buttons.push_back(button->text().toStdString());
    modal.captionFits = dialog->width() >= captionWidthNeeded(*dialog);
    shown = modal;
    dialog->reject();
  });
  reader.start(0);
  show();
  return shown;
}

}  // namespace qz::platform
