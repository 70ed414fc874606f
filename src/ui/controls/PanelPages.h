#pragma once
// PanelPages: the widget of a tab or page panel and its pages. Each page is a widget covering the whole panel, so
// that controls on it are placed from the panel's own top-left; only the current page shows. Pages asked for
// beyond the panel's page count exist, so that their controls can be created and written, but never show.
#include <functional>
#include <vector>

class QPainter;
class QWidget;

class PanelPages {
 public:
  PanelPages();
  ~PanelPages();
  PanelPages(const PanelPages&) = delete;
  PanelPages& operator=(const PanelPages&) = delete;

  QWidget* Panel() const { return panel_; }
  // The page for design page `page` (from 1; below 1 counts as 1), made when missing.
  QWidget* Page(int page);
  // How many pages can show.
  int Count() const { return count_; }
  void SetCount(int count);
  // Shows page `current` (from 0) of the first Count(); none for another value.
  void Show(int current);

  // Called after the panel changed size (the pages already fit it) and to paint the panel beneath its pages.
  std::function<void()> Resized;
  std::function<void(QPainter&)> Paint;

 private:
  void Fit();

  QWidget* panel_;
  std::vector<QWidget*> pages_;
  int count_ = 0;
  int current_ = -1;
};
