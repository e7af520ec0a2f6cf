#include "headless/run_headless.h"

#include "headless/headless_ports.h"
#include "headless/script_output.h"
#include "headless/script_runner.h"
#include "platform/random_source.h"
#include "program/register_windows.h"
#include "windows/session.h"

namespace virav {

int RunHeadless(std::istream& script, std::ostream& out, const HeadlessOptions& options,
                PicturePort& pictures) {
    ScriptOutput output(out);
    HeadlessMessagePort messages(output);
    VirtualScreen screen(options.screenWidthPixels, options.screenHeightPixels);
    SeededRandom random(options.seed);
    Session session(DataRoot(options.dataRoot), Ports{messages, screen, pictures, random});
    RegisterWindows(session);
    return RunScript(session, output, StartProgram, script);
}

}  // namespace virav
