#include "selection/selection_dialog.h"

#include <exception>
#include <filesystem>
#include <system_error>
#include <string>

#include "catalogue/catalogue_files.h"
#include "catalogue/draw.h"
#include "exam/exam_window.h"
#include "windows/backdrop_window.h"
#include "windows/colours.h"
#include "windows/control_helpers.h"
#include "windows/window_names.h"

namespace virav {
namespace {

constexpr int kClientWidth = 5610;
constexpr int kClientHeight = 8715;
constexpr std::string_view kUnchosenCategory = "Select primary area";
constexpr long long kLastListRow = 200;

// The hourglass for as long as a confirmation runs, taken down again on every way out of it.
class BusyPointer {
  public:
    explicit BusyPointer(ScreenPort& screen) : screen_(screen) { screen_.SetBusy(true); }
    ~BusyPointer() { screen_.SetBusy(false); }
    BusyPointer(const BusyPointer&) = delete;
    BusyPointer& operator=(const BusyPointer&) = delete;

  private:
    ScreenPort& screen_;
};

Control& AddTextBox(Window& window, std::string name, Rect rect, std::string text, double fontSize,
                    bool bold) {
    Control& box = window.Add(ControlKind::TextBox, std::move(name), rect);
    box.text = std::move(text);
    box.fontSize = fontSize;
    box.bold = bold;
    box.background = colours::kLightGreen;
    box.multiLine = true;
    box.tabStop = false;
    return box;
}

template <std::size_t Upper>
void FillList(Control& list, const TextArray<Upper>& names) {
    for (long long row = 0; row <= kLastListRow && !names[row].empty(); ++row) {
        list.items.push_back(names[row]);
    }
}

class SelectionDialog final : public WindowBehaviour {
  public:
    explicit SelectionDialog(Session& session) : session_(session) {}

    void Design(Window& window) override {
        window.caption = "Test Selection";
        window.background = colours::kLightGreen;
        window.rect = CentredOnScreen(session_.ports.screen, kClientWidth, kClientHeight);

        Control& image = window.Add(ControlKind::Image, "Image1", {240, 240, 5115, 2655});
        image.picture = session_.ports.pictures.ProductPicture();
        image.stretch = true;
        image.tabStop = false;
        // Two pixels taller than designed, and one higher: the box's frame and margin leave a line of the
        // large maker's name too little room for its descenders.
        AddTextBox(window, "Text1", {240, 3105, 5115, 525}, "Virav Aviation Training", 20.25, true)
            .foreground = colours::kDarkBlue;
        AddTextBox(window, "Text3", {240, 3600, 5115, 855}, "Theory Examination\r\nTrainer", 15.75, true);
        AddTextBox(window, "Text2", {240, 4440, 5115, 495},
                   "Courses, new question sets and help: ask the training office\r\n"
                   "of your flight school or aero club.",
                   8.25, false);

        // Added in tab order: OK first, so that it holds the focus when the dialog opens.
        AddButton(window, "OKButton", {2880, 8160, 1815, 375}, "OK");
        AddButton(window, "CancelButton", {840, 8160, 1095, 375}, "End");
        Control& categories = window.Add(ControlKind::ComboBox, "Combo1", {840, 5040, 3975, 360});
        categories.text = "Select a Category";
        categories.fontSize = 9.75;
        window.Add(ControlKind::ListBox, "List1", {840, 5520, 3975, 2430}).fontSize = 9.75;
    }

    void OnLoad(Window& window) override {
        PlaceBackdrop(session_);
        TestRecord& record = *session_.record;
        try {
            ReadCategoryList(record, session_.root);
        } catch (const std::exception&) {
            session_.ShowMessage(CategoryListUnreadableMessage(session_.root));
        }
        FillList(window("Combo1"), record.CategoryNames);
    }

    void OnEvent(Window& window, const UiEvent& event) override {
        if (event.control == "Combo1" && event.kind == EventKind::Click) {
            ChooseCategory(window);
        } else if (event.control == "OKButton" && event.kind == EventKind::Click) {
            Confirm(window, true);
        } else if (event.control == "List1" && event.kind == EventKind::DoubleClick) {
            Confirm(window, false);
        } else if ((event.control == "CancelButton" && event.kind == EventKind::Click) ||
                   event.kind == EventKind::Close) {
            // Closing the dialog would leave nothing but the backdrop to work with; it ends the program as
            // End does.
            session_.EndProgram("end");
        }
    }

  private:
    void ChooseCategory(Window& window) {
        const Control& categories = window("Combo1");
        if (categories.text == kUnchosenCategory) {
            return;
        }
        try {
            ReadTestList(*session_.record, session_.root, categories.text);
            Control& tests = window("List1");
            tests.items.clear();
            tests.selected = -1;
            FillList(tests, session_.record->TestNames);
        } catch (const std::exception&) {
            session_.ShowMessage(kNoTestsMessage);
        }
    }

    // The double click confirms without looking at the selection; with none, the definition folder cannot be
    // found and the trap reports it.
    void Confirm(Window& window, bool requireSelection) {
        try {
            PlaceBackdrop(session_);
            const std::string test = SelectedText(window("List1"));
            if (requireSelection && test.empty()) {
                session_.ShowMessage(kNoTestSelectedMessage);
                return;
            }
            BusyPointer busy(session_.ports.screen);
            TestRecord& record = *session_.record;
            const std::string category = window("Combo1").text;
            ReadTestDefinition(record, session_.root, category, test);
            record.CategoryName = category;
            const DrawResult draw = PrepareTest(record, session_.root, test, session_.ports.random);
            switch (draw.outcome) {
                case DrawOutcome::Drawn:
                    OpenExamWindow(session_);
                    return;
                case DrawOutcome::Shortage:
                    session_.ShowMessage(draw.message);
                    session_.EndProgram("shortage");
                    return;
                case DrawOutcome::Failure:
                    session_.ShowMessage(kTestSetNotPreparedMessage);
                    return;
            }
        } catch (const std::exception&) {
            session_.ShowMessage(kTestSetNotPreparedMessage);
        }
    }

    Session& session_;
};

}  // namespace

std::string CategoryListUnreadableMessage(const DataRoot& root) {
    const std::filesystem::path list = root.CategoryList();
    std::error_code error;
    if (!std::filesystem::is_regular_file(list, error)) {
        return "No test can be offered: the data folder \"" + root.Path().string() + "\" has no " +
               list.lexically_relative(root.Path()).generic_string() + ".";
    }
    return "The list of test categories \"" + list.string() +
           "\" could not be read completely. Only the categories read before the fault are offered.";
}

std::unique_ptr<WindowBehaviour> MakeSelectionDialog(Session& session) {
    return std::make_unique<SelectionDialog>(session);
}

}  // namespace virav
