#pragma once
// WindowFrame: the Qt top-level widget of a Window: the menu bar (when the window has one) above the content area,
// and the window's Qt events turned into the Window's own, which the window gives it as FrameEvents.
#include <QWidget>
#include <functional>

class QMenuBar;

// What the frame tells the window it belongs to. OnDestroy: Qt deletes the frame (a deferred delete after a
// close), and the window goes with it.
struct FrameEvents {
  std::function<void()> OnActivate, OnShow, OnHide, OnCloseRequest, OnResize, OnDestroy;
  std::function<void(int x, int y)> OnMouseDown;
  // The window is about to paint.
  std::function<void()> OnBeforePaint;
};

class WindowFrame : public QWidget {
  Q_OBJECT

 public:
  explicit WindowFrame(FrameEvents events);
  ~WindowFrame() override;

  QWidget* Content() const { return content_; }
  QMenuBar* Bar() const { return bar_; }
  // Replaces the menu bar (null removes it).
  void SetBar(QMenuBar* bar);
  int BarHeight() const;
  // Sizes the frame to hold a content area of this size; a resizeable one no smaller than the minimum content area.
  void FitContent(int width, int height, bool resizeable, int minWidth = 0, int minHeight = 0);
  // Tells the window nothing more, and lets the next close go through (a close by code).
  void Detach() { attached_ = false; }

 protected:
  bool event(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void changeEvent(QEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Arrange();

  FrameEvents events_;
  bool attached_ = true;
  QWidget* content_;
  QMenuBar* bar_ = nullptr;
};
