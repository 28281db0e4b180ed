// The modal user interface in one place: file dialogs, the colour dialog, message boxes and the
// program's own dialogs all run through the installed ModalUi. The window system's
// implementation shows them; tests install one that answers (platform/testing/scripted_modal_ui.h).
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/canvas.h"

namespace qz::platform {

class Window;
class Dialog;

struct FileFilter {
  std::string description;  // "QZ Compact files (*.qze)"
  std::string patterns;     // "*.qze", several separated by ';'
};

// "Description|*.ext|Description|*.ext||" as the file commands write their filters.
std::vector<FileFilter> parseFileFilter(std::string_view filter);

struct FileDialogRequest {
  bool save = false;
  std::string filter;       // in the form parseFileFilter reads
  std::string defaultName;  // full path shown at first
  bool overwritePrompt = false;
  bool pathMustExist = false;
  bool fileMustExist = false;
};

struct FileDialogResult {
  std::string path;       // full path of the chosen file
  std::string extension;  // the text after the last dot of the file's name, "" without one
  int filterIndex = 0;    // the filter shown when the file was chosen, counted from 0 in the request's list
};

// The extension of a path's last component, as the file dialog reports it.
std::string fileExtension(std::string_view path);

enum class MessageIcon { None, Error, Warning, Information };

// The buttons of a question, and the one pressed. Closing a question without a button answers
// Cancel where it has one, else No.
enum class QuestionButtons { YesNo, YesNoCancel };
enum class Answer { Yes, No, Cancel };

class ModalUi {
 public:
  virtual ~ModalUi() = default;
  virtual std::optional<FileDialogResult> chooseFile(Window* owner, const FileDialogRequest& request) = 0;
  // The confirmed colour, or nothing when cancelled.
  virtual std::optional<Color> chooseColor(Window* owner, Color initial) = 0;
  // A message box with an OK button.
  virtual void messageBox(Window* owner, const std::string& text, const std::string& caption, MessageIcon icon) = 0;
  // A question with the question icon and the given buttons.
  virtual Answer ask(Window* owner, const std::string& text, const std::string& caption, QuestionButtons buttons) = 0;
  // Runs a dialog of the program's own: builds it (createDialog) and lets it run until it ends.
  virtual int runDialog(Dialog& dialog) = 0;
};

// The installed implementation; the window system's unless a test installed another.
ModalUi& modalUi();
// Installs ui (not owned) or, with nullptr, puts the window system's back.
void setModalUi(ModalUi* ui);

// The one used on screen.
ModalUi& systemModalUi();

}  // namespace qz::platform
