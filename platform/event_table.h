// The event table of a window class: a static list of {message, id, handler} entries, looked up
// in order for every message the window receives.
#pragma once

#include <vector>

#include "platform/messages.h"

namespace qz::platform {

template <class T>
struct EventEntry {
  unsigned message = 0;
  // For WM_COMMAND only: the command or control id and the notification code.
  int id = 0;
  unsigned code = 0;
  Result (T::*onMessage)(const Message&) = nullptr;  // gets the message, answers its result
  void (T::*onCommand)() = nullptr;                  // command handlers take nothing
};

template <class T>
using EventTable = std::vector<EventEntry<T>>;

// Any message but WM_COMMAND.
template <class T>
EventEntry<T> onMessage(unsigned message, Result (T::*handler)(const Message&)) {
  return {message, 0, 0, handler, nullptr};
}

// A menu command, or BN_CLICKED of a push button: both arrive as WM_COMMAND with code 0.
template <class T>
EventEntry<T> onCommand(int id, void (T::*handler)()) {
  return {WM_COMMAND, id, BN_CLICKED, nullptr, handler};
}

// A control notification other than a click, EN_CHANGE for instance.
template <class T>
EventEntry<T> onNotify(unsigned code, int id, void (T::*handler)()) {
  return {WM_COMMAND, id, code, nullptr, handler};
}

// Runs the first entry that matches; false when none does, so the caller passes the message on
// to its base class.
template <class T>
bool runEventTable(T& self, const EventTable<T>& table, Message& m) {
  for (const EventEntry<T>& e : table) {
    if (e.message != m.message) continue;
    if (m.message == WM_COMMAND && (e.id != m.commandId() || e.code != m.notifyCode())) continue;
    if (e.onMessage) {
      m.result = (self.*e.onMessage)(m);
    } else {
      (self.*e.onCommand)();
      m.result = 0;
    }
    return true;
  }
  return false;
}

}  // namespace qz::platform
