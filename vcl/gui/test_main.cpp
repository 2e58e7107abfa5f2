// Shared main of GUI test programs (see testing.h).
#include <gtest/gtest.h>

#include <QApplication>
#include <cstdlib>

#include "vcl/gui/testing.h"
#include "vcl/gui/questions.h"
#include "vcl/runtime/parallel.h"

namespace vcl::test {
namespace {
RecordingErrorBox gErrors;
RecordingOpener gOpener;
RecordingSound gSound;
}  // namespace

RecordingErrorBox& Errors() { return gErrors; }
RecordingOpener& Opener() { return gOpener; }
RecordingSound& Sound() { return gSound; }
void ProcessEvents() {
    QApplication::sendPostedEvents();
    QApplication::processEvents();
}

}  // namespace vcl::test

int main(int argc, char** argv) {
    const vcl::TThreadPoolStop stopThreads;
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    testing::InitGoogleTest(&argc, argv);
    QApplication qt(argc, argv);
    vcl::TApplication app(argc, argv);
    app.SetErrorBox(&vcl::test::Errors());
    vcl::SetOpener(&vcl::test::Opener());
    vcl::SetSound(&vcl::test::Sound());
    vcl::TFontDialog::SetRunner([](vcl::TFont&) { return false; });
    // Every question gets its first, safe answer unless a test sets its own answerer.
    vcl::SetQuestionAnswerer([](const std::string&, const std::vector<std::string>&) { return 0; });
    return RUN_ALL_TESTS();
}
