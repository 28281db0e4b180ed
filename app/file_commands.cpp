// The File menu: New, Open, Save As, Import BMP, Open draft and Save draft as.
#include "app/main_frame.h"

namespace qz {

using namespace platform;

void MainFrame::onFileNew() {}
void MainFrame::onFileOpen() {}
void MainFrame::onFileSaveAs() {}
void MainFrame::onImportBmp() {}
void MainFrame::onOpenDraft() {}
void MainFrame::onSaveDraftAs() {}

}  // namespace qz
