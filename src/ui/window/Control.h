#pragma once
// Control: a control of a window, created by name in design order. It carries its name (with the index of a
// control array, "SchFName(2)") as Qt object name and accessible description, a design place in window content
// coordinates (also inside group boxes and panels), and its whole font. Events are std::function members bound by
// the window at creation; the layer runs them through the event boundary.
#include <functional>
#include <string>

class QAbstractButton;
class QObject;
class QWidget;
class Window;
class Control;

// Where a control is being created: its window, name, array index (-1 for none), container, Qt parent and the
// design page (from 1) of the container when the container is a tab or page panel.
struct ControlSite {
  Window& Owner;
  std::string Name;
  int Index;
  Control* Container;
  QWidget* Parent;
  int Page = 1;
};

// What code may set of every control: its place in window content coordinates, edge locks, enabled and visible
// states, font and help tag. The setters of Control write it, and the widget follows.
struct ControlCommon {
  struct Font {
    std::string family = "System";
    int size = 0;
    bool bold = false, italic = false, underline = false;
    bool operator==(const Font&) const = default;
  };
  int left = 0, top = 0, width = 0, height = 0;
  bool lockLeft = false, lockTop = false, lockRight = false, lockBottom = false;
  bool enabled = true;
  bool visible = true;
  Font font;
  std::string helpTag;
  bool operator==(const ControlCommon&) const = default;
};

class Control {
 public:
  explicit Control(const ControlSite& site);
  virtual ~Control();
  Control(const Control&) = delete;
  Control& operator=(const Control&) = delete;

  const std::string& Name() const { return name_; }
  int Index() const { return index_; }
  std::string FullName() const;  // "SchFName(2)" for an array member, else the name
  Window& Owner() const { return owner_; }
  Control* Container() const { return container_; }
  // The design page (from 1) of the tab or page panel that is the container; shown only while that page is current.
  int Page() const { return page_; }

  // Geometry in window content coordinates.
  int Left() const;
  int Top() const;
  int Width() const;
  int Height() const;
  void SetLeft(int left);
  void SetTop(int top);
  void SetWidth(int width);
  void SetHeight(int height);
  void SetPlace(int left, int top, int width, int height);

  // Edge locks: while the user resizes the window, a control locked right (or bottom) keeps its distance to that
  // edge; locked to both sides it stretches. Left and top alone keep it where it is. Controls inside a container
  // follow the container.
  bool LockLeft() const { return common_.lockLeft; }
  void SetLockLeft(bool on) { common_.lockLeft = on; }
  bool LockTop() const { return common_.lockTop; }
  void SetLockTop(bool on) { common_.lockTop = on; }
  bool LockRight() const { return common_.lockRight; }
  void SetLockRight(bool on) { common_.lockRight = on; }
  bool LockBottom() const { return common_.lockBottom; }
  void SetLockBottom(bool on) { common_.lockBottom = on; }
  // The window's content grew by dw, dh (negative: shrank) through the user's resize: follow the locked edges.
  void FollowEdges(int dw, int dh);

  bool Enabled() const { return common_.enabled; }
  virtual void SetEnabled(bool on);
  // The control's own visibility; it shows only while its containers do.
  bool Visible() const { return common_.visible; }
  void SetVisible(bool on);

  // Font: "System" (or "system", "") is the platform's font; sizes are pixels, 0 the default size.
  const std::string& TextFont() const { return common_.font.family; }
  void SetTextFont(const std::string& font);
  int TextSize() const { return common_.font.size; }
  void SetTextSize(int size);
  bool Bold() const { return common_.font.bold; }
  void SetBold(bool on);
  bool Italic() const { return common_.font.italic; }
  void SetItalic(bool on);
  bool Underline() const { return common_.font.underline; }
  void SetUnderline(bool on);

  const std::string& HelpTag() const { return common_.helpTag; }
  void SetHelpTag(const std::string& text);

  void SetFocus();
  bool HasFocus() const;

  // Events.
  std::function<void()> Open;

  // ---- for the layer ----
  QWidget* Widget() const { return widget_; }
  // The widget that holds controls placed on design page `page` (from 1) of this one; null for controls that hold
  // none. Containers without pages ignore the page.
  virtual QWidget* ChildArea(int page) const {
    (void)page;
    return nullptr;
  }
  // Presses the control as a click would (buttons); false for controls that cannot be pressed.
  virtual bool Press() { return false; }
  // A key pressed while the control has the focus, before it takes effect; true swallows it.
  virtual bool KeyPressed(const std::string& key) {
    (void)key;
    return false;
  }
  // Whether Return is the control's own key (a multi-line field) rather than the default button's.
  virtual bool TakesReturn() const { return false; }
  // The window is closing: stop whatever runs by itself.
  virtual void WindowClosing() {}
  // The window is about to paint: do now what Qt would otherwise do after the painting and then paint the window a
  // second time for, so that it paints once.
  virtual void BeforePaint() {}
  // A function that puts the control back as it is now, for a window opened again in place (Window::Renew): what
  // it shows and holds, its place and its look, with no event. Written once, by ControlWithState.
  virtual std::function<void()> Snapshot() = 0;
  // A test of whether a control holds what this one holds now: of the same class, with the same common part, State
  // and held part. A test keeps it past this control's end, to compare a window renewed in place with a new one.
  virtual std::function<bool(const Control& other)> SameAsNow() const = 0;
  void FireOpen();
  // The control whose widget is `widget` or holds it, or null.
  static Control* Of(QWidget* widget);
  // Brings the widget's own enabled state to the control's where the window held it back (Window::Holding); with
  // its containers' too, for a caller about to ask Qt whether the widget is enabled (a click, the focus).
  void ApplyEnabled();
  void ApplyEnabledWithContainers();
  // Brings to the widget what else the class held back while the window held the enabled states.
  virtual void ApplyHeld() {}

 protected:
  // Makes `widget` the control's widget (parented to the site's parent); may replace an earlier one.
  void Attach(QWidget* widget);
  // Clicks `button` as the user would, its enabled state and its containers' told to it first; false when it is
  // disabled.
  bool Click(QAbstractButton* button);
  // Runs an event handler through the event boundary.
  void Fire(const std::function<void()>& handler, const char* event);
  bool FireBool(const std::function<bool()>& handler, const char* event);
  // Connections and filters live as long as the control, through this context object.
  QObject* Context() const { return context_; }
  void ApplyFont();
  // Puts back what every control has (Common) as `kept` holds it.
  void PutBackCommon(const ControlCommon& kept);
  const ControlCommon& Common() const { return common_; }

 private:
  int ContainerLeft() const;
  int ContainerTop() const;

  Window& owner_;
  std::string name_;
  int index_;
  Control* container_;
  QWidget* parent_;
  int page_;
  QWidget* widget_ = nullptr;
  QObject* context_;
  ControlCommon common_;
};

// A control class keeps what code may set of it in one State (an aggregate with ==): its setters change it through
// ChangeState, and the class's Show(was) tells the widget what differs from `was`. What the user changes lives in
// the widget (a field's text, a box's check); a class with such a part gives it as Held() and takes it back with
// Hold(held), which may fire no event (the others hold nothing more). The renew keeps the common part, the State
// and the held part as built, and puts them back whole: a value a setter writes into the State is put back without
// being listed anywhere else.
template <class Self, class State>
class ControlWithState : public Control {
 public:
  using Control::Control;

  std::function<void()> Snapshot() final {
    Self& self = static_cast<Self&>(*this);
    return [this, &self, common = Common(), kept = state_, held = self.Held()] {
      PutBackCommon(common);
      ChangeState([&](State& state) { state = kept; });
      self.Hold(held);
    };
  }

  std::function<bool(const Control& other)> SameAsNow() const final {
    return [common = Common(), kept = state_, held = static_cast<const Self&>(*this).Held()](const Control& other) {
      const auto* same = dynamic_cast<const Self*>(&other);
      return same && same->Common() == common && same->state_ == kept && same->Held() == held;
    };
  }

 protected:
  const State& Now() const { return state_; }
  // A class whose user changes nothing in its widget holds nothing more than its State.
  struct NothingHeld {
    bool operator==(const NothingHeld&) const = default;
  };
  NothingHeld Held() const { return {}; }
  void Hold(NothingHeld) {}
  // Changes the state as `change` does and tells the widget, when anything changed.
  template <class F>
  void ChangeState(F&& change) {
    const State was = state_;
    change(state_);
    if (!(state_ == was)) static_cast<Self&>(*this).Show(was);
  }

 private:
  State state_{};
};
