// qz: the window program.
#include "app/crossword_app.h"

int main(int argc, char** argv) {
  qz::CrosswordApp app(argc, argv);
  return app.run();
}
