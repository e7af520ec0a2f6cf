#pragma once

#include <functional>
#include <sstream>
#include <string>

#include "headless/headless_ports.h"
#include "headless/json_printer.h"
#include "headless/script_output.h"
#include "platform/random_source.h"
#include "windows/session.h"

namespace virav::testing {

// A small program for the runner's tests. "Main" has a control of each kind the runner treats specially and
// buttons that open "Second", end the program or fail; "Second" closes itself on its first tick. An event
// with no task of its own is answered with a message naming it (kind, control, and for lists the selection),
// so the output shows exactly what reached the handlers.
class FakeProgram {
  public:
    FakeProgram();

    // Runs the script from start-up (showing Main, or `startProgram`) and returns the exit status; Output()
    // has what was written.
    int Run(const std::string& script);
    int Run(const std::string& script, const std::function<void(Session&)>& startProgram);
    std::string Output() const { return out_.str(); }
    Session& GetSession() { return session_; }

  private:
    class NoPictures final : public PicturePort {
      public:
        std::shared_ptr<const Picture> Decode(std::string) override { return nullptr; }
        std::shared_ptr<const Picture> ProductPicture() override { return nullptr; }
    };

    std::ostringstream out_;
    ScriptOutput output_{out_};
    HeadlessMessagePort messages_{output_};
    VirtualScreen screen_{1024, 768};
    NoPictures pictures_;
    ScriptedRandom random_{{}};
    JsonPrinterPort printer_{output_};
    Session session_;
};

}  // namespace virav::testing
