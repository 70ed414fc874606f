#include "ui/controls/Listbox.h"

#include <QApplication>
#include <QCache>
#include <QEvent>
#include <QFontMetrics>
#include <QHeaderView>
#include <QPainter>
#include <QScrollBar>
#include <QItemSelectionModel>
#include <QStaticText>
#include <QStringList>
#include <QStyledItemDelegate>
#include <QTableView>
#include <algorithm>
#include <cmath>

#include "base/ActionSteps.h"
#include "base/Numbers.h"
#include "ui/controls/CellFit.h"
#include "ui/controls/DesignLines.h"
#include "ui/controls/RowOrder.h"
#include "ui/controls/qt/ListModel.h"
#include "ui/drawing/qt/BandedStyle.h"

namespace {
// The table view, telling its list when its viewport changes size (columns are shares of it) and fitting the row
// height to its font.
class ListTable : public QTableView {
 public:
  std::function<void()> resized;

  using QTableView::executeDelayedItemsLayout;

 protected:
  void resizeEvent(QResizeEvent* event) override {
    QTableView::resizeEvent(event);
    if (resized) resized();
  }
  void changeEvent(QEvent* event) override {
    QTableView::changeEvent(event);
    if (event->type() == QEvent::FontChange) verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4);
  }
};

// Draws a cell as the style's own delegate does, its text on one line; but each text is laid out once and kept, where
// the style's delegate lays it out twice on every paint. A list of hundreds of rows repeats its texts ("---", a route,
// a date) and repaints at a fraction of the cost. A text too wide for the column's padding takes the whole cell, a
// number still too wide is drawn narrower and any other text is cut with an ellipsis (CellFit); each sits in its row
// as a text that fits does.
class CellDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;

  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    QStyleOptionViewItem cell = option;
    initStyleOption(&cell, index);
    const QWidget* widget = cell.widget;
    const QStyle* style = widget ? widget->style() : QApplication::style();
    const QString text = cell.text;
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
    const QRect area = style->subElementRect(QStyle::SE_ItemViewItemText, &cell, widget).adjusted(margin, 0, -margin, 0);
    const QStaticText* laid = text.isEmpty() ? nullptr : &LaidOut(text, cell.font);
    const QSizeF size = laid ? laid->size() : QSizeF();
    // The one cell with the focus frame is left to the style, which draws its text beneath the frame, where the text
    // fits as the style would draw it.
    if ((option.state & QStyle::State_HasFocus) && size.width() <= area.width())
      return QStyledItemDelegate::paint(painter, option, index);
    cell.text.clear();
    // The panel, the selection and the focus as the style draws them, without the text; a cell that has none of them
    // (most cells of a long list) has nothing for the style to draw.
    const bool plain = !(cell.state & (QStyle::State_Selected | QStyle::State_HasFocus)) &&
                       cell.backgroundBrush.style() == Qt::NoBrush &&
                       !(cell.features & (QStyleOptionViewItem::Alternate | QStyleOptionViewItem::HasCheckIndicator |
                                          QStyleOptionViewItem::HasDecoration));
    if (!plain) style->drawControl(QStyle::CE_ItemViewItem, &cell, painter, widget);
    if (!laid) return;
    const QRect whole(cell.rect.left() + 1, area.top(), cell.rect.width() - 2, area.height());
    const CellFit fit = FitCellText(size.width(), area.width(), whole.width(), IsNumberText(text.toStdString()));
    const QRect room = fit.room == CellFit::Room::Padded ? area : whole;
    const QStaticText& shown =
        fit.cut ? LaidOut(QFontMetrics(cell.font).elidedText(text, cell.textElideMode, room.width()), cell.font) : *laid;
    const QSizeF drawn(shown.size().width() * fit.scale, shown.size().height());
    const QPalette::ColorGroup group = !(cell.state & QStyle::State_Enabled) ? QPalette::Disabled
                                       : (cell.state & QStyle::State_Active) ? QPalette::Normal
                                                                              : QPalette::Inactive;
    painter->save();
    painter->setPen(
        cell.palette.color(group, cell.state & QStyle::State_Selected ? QPalette::HighlightedText : QPalette::Text));
    painter->setFont(cell.font);
    // Only a text that does not fit its room could reach beyond it; a cut one stops at its room.
    if (fit.cut) painter->setClipRect(room, Qt::IntersectClip);
    else if (fit.room == CellFit::Room::Whole || drawn.height() > room.height())
      painter->setClipRect(QRect(cell.rect.left(), room.top(), cell.rect.width(), room.height()), Qt::IntersectClip);
    // Down, every text sits where a text that fits does; across, where a line of the room's width puts it, to the
    // fraction of a pixel.
    const QRect placed = QStyle::alignedRect(cell.direction, cell.displayAlignment, drawn.toSize(), room);
    const Qt::Alignment across = QStyle::visualAlignment(cell.direction, cell.displayAlignment);
    const qreal spare = room.width() - drawn.width();
    const qreal x = room.left() + (across & Qt::AlignRight ? spare : across & Qt::AlignHCenter ? spare / 2 : 0);
    if (fit.scale < 1) {
      painter->translate(x, placed.top());
      painter->scale(fit.scale, 1);
      painter->drawStaticText(QPointF(0, 0), shown);
    } else {
      painter->drawStaticText(QPointF(x, placed.top()), shown);
    }
    painter->restore();
  }

 private:
  const QStaticText& LaidOut(const QString& text, const QFont& font) const {
    if (font != font_) {
      texts_.clear();
      font_ = font;
    }
    if (QStaticText* kept = texts_.object(text)) return *kept;
    auto* laid = new QStaticText(text);
    laid->setTextFormat(Qt::PlainText);
    laid->setPerformanceHint(QStaticText::AggressiveCaching);
    laid->prepare(QTransform(), font);
    texts_.insert(text, laid);
    return *texts_.object(text);
  }

  mutable QFont font_;
  mutable QCache<QString, QStaticText> texts_{4096};
};

Qt::Alignment QtAlignment(Align alignment) {
  switch (alignment) {
    case Align::Center: return Qt::AlignHCenter | Qt::AlignVCenter;
    case Align::Right: return Qt::AlignRight | Qt::AlignVCenter;
    default: return Qt::AlignLeft | Qt::AlignVCenter;
  }
}

// One entry of a widths text: a share in percent, whole pixels, or nothing given.
struct ColumnWidth {
  enum { Share, Pixels, Open } kind = Open;
  double value = 0;
};

std::vector<ColumnWidth> ReadWidths(const std::string& text) {
  std::vector<ColumnWidth> widths;
  for (QString part : QString::fromStdString(text).split(',')) {
    part.remove(' ');
    ColumnWidth width;
    bool ok = false;
    if (part.endsWith('%')) {
      width.value = part.chopped(1).toDouble(&ok);
      if (ok && std::isfinite(width.value) && width.value >= 0) width.kind = ColumnWidth::Share;
    } else if (!part.isEmpty()) {
      width.value = part.toInt(&ok);
      if (ok && width.value >= 0) width.kind = ColumnWidth::Pixels;
    }
    widths.push_back(width);
  }
  return widths;
}
}  // namespace

Listbox::Listbox(const ControlSite& site)
    : ControlWithState(site),
      table_(new ListTable),
      model_(new ListModel(table_)),
      choice_([this] { ShowListIndex(); }, [this] { Fire(Change, "Change"); }) {
  table_->setModel(model_);
  table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table_->setSelectionBehavior(QAbstractItemView::SelectRows);
  table_->setSelectionMode(QAbstractItemView::SingleSelection);
  table_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  table_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  table_->setWordWrap(false);
  table_->verticalHeader()->hide();
  table_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  table_->verticalHeader()->setMinimumSectionSize(8);
  QHeaderView* header = table_->horizontalHeader();
  header->hide();
  header->setSectionResizeMode(QHeaderView::Fixed);
  header->setStretchLastSection(false);
  header->setSectionsClickable(true);
  header->setHighlightSections(false);
  table_->setShowGrid(false);
  table_->verticalScrollBar()->setStyle(BandedStyle::Instance());
  table_->setItemDelegate(new CellDelegate(table_));
  Attach(table_);
  static_cast<ListTable*>(table_)->resized = [this] { LayOutColumns(); };
  QObject::connect(table_->selectionModel(), &QItemSelectionModel::selectionChanged, Context(),
                   [this] { SelectionChanged(); });
  QObject::connect(header, &QHeaderView::sectionClicked, Context(), [this](int column) { HeadingClicked(column); });
}

void Listbox::BeforePaint() { static_cast<ListTable*>(table_)->executeDelayedItemsLayout(); }

// The table belongs to the window and may outlive the control by a moment.
Listbox::~Listbox() { static_cast<ListTable*>(table_)->resized = nullptr; }

// ---------------------------------------------------------------- design

// Columns added have no heading and are aligned left; columns removed take theirs with them.
void Listbox::SetColumnCount(int count) {
  count = std::max(count, 1);
  ChangeState([&](ListboxState& state) {
    state.columns = count;
    state.headings.resize(std::size_t(count));
    state.alignments.resize(std::size_t(count), Align::Default);
  });
}

void Listbox::SetColumnWidths(const std::string& widths) {
  ChangeState([&](ListboxState& state) { state.columnWidths = widths; });
}

void Listbox::LayOutColumns() {
  const std::vector<ColumnWidth> widths = ReadWidths(Now().columnWidths);
  const int count = ColumnCount();
  const int available = table_->viewport()->width();
  std::vector<int> pixels(count, -1);
  int used = 0, open = 0;
  for (int c = 0; c < count; ++c) {
    const ColumnWidth width = c < int(widths.size()) ? widths[c] : ColumnWidth{};
    if (width.kind == ColumnWidth::Share) pixels[c] = int(std::floor(available * width.value / 100));
    else if (width.kind == ColumnWidth::Pixels) pixels[c] = int(width.value);
    if (pixels[c] >= 0) used += pixels[c];
    else ++open;
  }
  const int share = open > 0 ? std::max(available - used, 0) / open : 0;
  for (int c = 0; c < count; ++c) table_->setColumnWidth(c, pixels[c] >= 0 ? pixels[c] : share);
}

void Listbox::SetHasHeading(bool on) {
  ChangeState([&](ListboxState& state) { state.hasHeading = on; });
}

std::string Listbox::Heading(int column) const {
  if (column < 0 || column >= ColumnCount()) return "";
  return Now().headings[std::size_t(column)].value_or("");
}

void Listbox::SetHeading(int column, const std::string& text) {
  if (column < 0 || column >= ColumnCount()) return;
  ChangeState([&](ListboxState& state) { state.headings[std::size_t(column)] = text; });
}

void Listbox::SetInitialValue(const std::string& text) {
  DeleteAllRows();
  std::vector<std::string> lines = DesignLines(text);
  auto line = lines.begin();
  if (HasHeading() && line != lines.end()) {
    const QStringList headings = QString::fromStdString(*line++).split('\t');
    for (int c = 0; c < int(headings.size()); ++c) SetHeading(c, headings[c].toStdString());
  }
  for (; line != lines.end(); ++line) {
    const QStringList cells = QString::fromStdString(*line).split('\t');
    AddRow(cells[0].toStdString());
    for (int c = 1; c < int(cells.size()); ++c) SetCell(ListCount() - 1, c, cells[c].toStdString());
  }
}

void Listbox::SetGridLines(GridLines lines) {
  ChangeState([&](ListboxState& state) { state.gridLines = lines; });
}

Align Listbox::ColumnAlignment(int column) const {
  return column >= 0 && column < ColumnCount() ? Now().alignments[std::size_t(column)] : Align::Default;
}

void Listbox::SetColumnAlignment(int column, Align alignment) {
  if (column < 0 || column >= ColumnCount()) return;
  ChangeState([&](ListboxState& state) { state.alignments[std::size_t(column)] = alignment; });
}

// In the order a list put back as built takes them: the columns first, which the widths, headings and alignments
// are of. The model and the view compare what they are told where telling them costs.
void Listbox::Show(const ListboxState& was) {
  const ListboxState& now = Now();
  if (was.columns != now.columns) model_->SetColumnCount(now.columns);
  if (was.columns != now.columns || was.columnWidths != now.columnWidths) LayOutColumns();
  if (was.hasHeading != now.hasHeading) table_->horizontalHeader()->setVisible(now.hasHeading);
  if (was.headings != now.headings) {
    std::vector<ListModel::Heading> headings;
    headings.reserve(now.headings.size());
    for (const std::optional<std::string>& heading : now.headings)
      headings.push_back(heading ? ListModel::Heading(QString::fromStdString(*heading)) : std::nullopt);
    model_->SetHeadings(headings);
  }
  if (was.alignments != now.alignments)
    for (int c = 0; c < now.columns; ++c) model_->SetAlignment(c, QtAlignment(now.alignments[std::size_t(c)]));
  if (was.gridLines != now.gridLines) {
    table_->setShowGrid(now.gridLines != GridLines::None);
    table_->setGridStyle(now.gridLines == GridLines::ThinDotted ? Qt::DotLine : Qt::SolidLine);
  }
}

// ---------------------------------------------------------------- rows

int Listbox::ListCount() const { return model_->Rows(); }

bool Listbox::IsCell(int row, int column) const {
  return row >= 0 && row < ListCount() && column >= 0 && column < ColumnCount();
}

std::string Listbox::Cell(int row, int column) const {
  return IsCell(row, column) ? model_->Cell(row, column).toUtf8().toStdString() : "";
}

void Listbox::SetCell(int row, int column, const std::string& text) {
  if (!IsCell(row, column)) return;
  const ActionSteps::Step step("the lists");
  model_->SetCell(row, column, QString::fromStdString(text));
}

void Listbox::AddRow(const std::string& text) { InsertRow(ListCount(), text); }

void Listbox::InsertRow(int row, const std::string& text) {
  const ActionSteps::Step step("the lists");
  row = std::clamp(row, 0, ListCount());
  std::vector<ListModel::Row> inserted;
  inserted.emplace_back(std::vector<std::string>{text}, ColumnCount());
  choice_.Insert(row, [&] { model_->InsertRows(row, std::move(inserted)); });
}

void Listbox::AddRows(const std::vector<std::vector<std::string>>& rows) {
  if (rows.empty()) return;
  const ActionSteps::Step step("the lists");
  std::vector<ListModel::Row> added;
  added.reserve(rows.size());
  for (const std::vector<std::string>& cells : rows) added.emplace_back(cells, ColumnCount());
  const int first = ListCount();
  choice_.Insert(first, [&] { model_->InsertRows(first, std::move(added)); });
}

void Listbox::RemoveRow(int row) {
  if (row < 0 || row >= ListCount()) return;
  const ActionSteps::Step step("the lists");
  choice_.Remove(row, [&] { model_->RemoveRow(row); });
}

void Listbox::DeleteAllRows() {
  const ActionSteps::Step step("the lists");
  choice_.Clear([&] { model_->RemoveAllRows(); });
}

// ---------------------------------------------------------------- selection

void Listbox::SetListIndex(int row) {
  if (row < -1 || row >= ListCount()) return;
  choice_.Set(row, [&] {
    if (row >= 0) table_->scrollTo(model_->index(row, 0));
  });
}

void Listbox::ShowListIndex() {
  if (choice_.Value() < 0) {
    table_->clearSelection();
    table_->setCurrentIndex(QModelIndex());
  } else {
    table_->selectRow(choice_.Value());
  }
}

void Listbox::SelectionChanged() {
  if (choice_.Quiet()) return;
  const QModelIndexList selected = table_->selectionModel()->selectedIndexes();
  choice_.Chosen(selected.isEmpty() ? -1 : selected.first().row());
}

// ---------------------------------------------------------------- sorting

void Listbox::HeadingClicked(int column) {
  if (SortColumn && FireBool([&] { return SortColumn(column); }, "SortColumn")) return;
  const bool descending = column == sortedColumn_ && !descending_;
  const int count = ListCount();
  std::vector<int> order;
  // One dispatch for the whole sort: a failing comparison is reported once and leaves the rows as they were.
  Fire([&] { order = StableRowOrder(count, [&](int a, int b) { return Compare(a, b, column); }, descending); },
       "CompareRows");
  if (int(order.size()) != count || ListCount() != count) return;
  sortedColumn_ = column;
  descending_ = descending;
  table_->horizontalHeader()->setSortIndicator(column, descending ? Qt::DescendingOrder : Qt::AscendingOrder);
  ApplyOrder(order);
}

int Listbox::Compare(int row1, int row2, int column) {
  if (CompareRows) {
    int result = 0;
    if (CompareRows(row1, row2, column, result)) return result;
  }
  return QString::fromStdString(Cell(row1, column))
      .compare(QString::fromStdString(Cell(row2, column)), Qt::CaseInsensitive);
}

void Listbox::ApplyOrder(const std::vector<int>& order) {
  bool moved = false;
  for (int k = 0; k < int(order.size()); ++k) moved = moved || order[k] != k;
  if (!moved) return;
  int selected = -1;
  for (int k = 0; k < int(order.size()); ++k)
    if (order[k] == choice_.Value()) selected = k;
  choice_.Quietly([&] { model_->Reorder(order); });
  choice_.Keep(selected);  // the selection stays with its row
  Fire(RowsReordered, "RowsReordered");
}

struct Listbox::Rows {
  std::vector<ListModel::Row> rows;
};

bool Listbox::Shown::operator==(const Shown& other) const {
  return rows->rows == other.rows->rows && index == other.index && sortedColumn == other.sortedColumn &&
         descending == other.descending && indicator == other.indicator &&
         indicatorDescending == other.indicatorDescending;
}

Listbox::Shown Listbox::Held() const {
  const QHeaderView* header = table_->horizontalHeader();
  return {std::make_shared<const Rows>(Rows{model_->AllRows()}),
          ListIndex(),
          sortedColumn_,
          descending_,
          header->sortIndicatorSection(),
          header->sortIndicatorOrder() == Qt::DescendingOrder};
}

// The built rows are kept as the model holds them: putting back a list that still holds them compares them at once,
// and a list put back to other rows (none, mostly) drops its own in one removal.
void Listbox::Hold(const Shown& held) {
  const std::vector<ListModel::Row>& rows = held.rows->rows;
  if (model_->AllRows() != rows) {
    DeleteAllRows();
    if (!rows.empty()) {
      const ActionSteps::Step step("the lists");
      choice_.Insert(0, [&] { model_->InsertRows(0, rows); });
    }
  }
  SetListIndex(held.index);
  if (held.index < 0) table_->scrollToTop();
  sortedColumn_ = held.sortedColumn;
  descending_ = held.descending;
  table_->horizontalHeader()->setSortIndicator(held.indicator,
                                               held.indicatorDescending ? Qt::DescendingOrder : Qt::AscendingOrder);
}
