// Element search: a pick list of the three kinds, then a list of all names, symbols or atomic
// numbers; the highlighted row becomes the current element, which then blinks three times.
#include <cstring>
#include <iterator>

#include "elements/element_tables.h"
#include "screen/screen.h"
#include "state/state.h"
#include "tools/tools.h"
#include "windows/window_pattern.h"

namespace {
constexpr char SearchKinds[] =
    "&Search by Element Name|S&earch by Atomic Symbol|Se&arch by Atomic Number";

struct SearchList {
    const char *const *texts;  // one per ElementIndex
    int position;              // where AddListItem puts each text
    const char *title;
    int16_t x, y;
};

// By pick-list row: names sorted as they are added, symbols and numbers in atomic-number order.
const SearchList SearchLists[] = {
    {ElementName, ListSorted, "Element Name", 154, 14},
    {ElementSymbol, ListAppend, "Element Symbol", 145, 14},
    {AtomicNumberText, ListAppend, "Atomic Number", 145, 14},
};
static_assert(std::size(SearchLists) == 3);

// The element whose name stands in the given row of the sorted name list: the one with exactly
// row names before it in byte order (equal names in the order they were added), as the list box
// sorts them. Found from the names themselves, so it cannot drift from the data.
int ElementOfNameRow(int row) {
    for (int i = 0; i < ElementCount; ++i) {
        int before = 0;
        for (int j = 0; j < ElementCount; ++j) {
            int order = std::strcmp(ElementName[j], ElementName[i]);
            if (order < 0 || (order == 0 && j < i)) ++before;
        }
        if (before == row) return i;
    }
    return -1;
}

void BlinkSelection() {
    for (int i = 0; i < 6; ++i) {
        ToggleSelectedElement();
        Delay(150);
    }
}
}  // namespace

// Escape in the pick list abandons the search, but the cursor blinks all the same; in the list
// itself every ending key takes the highlighted row.
void SearchElement() {
    ShowKeyLabels(BlankKeyLabels);
    int kind = PickList(SearchKinds, PanelX, PanelPickY, 0, 0);
    if (kind >= 0 && kind < int(std::size(SearchLists))) {
        const SearchList &list = SearchLists[kind];
        InitDialog(&ListDialog);
        for (int i = 0; i < ElementCount; ++i)
            AddListItem(&ListDialog, 0, list.position, list.texts[i]);
        ShowDialog(&ListDialog, list.x, list.y, list.title);
        RunDialog(&ListDialog, nullptr);
        int row = GetListSelection(&ListDialog, 0);
        CloseDialog(&ListDialog);
        int element = list.texts == ElementName ? ElementOfNameRow(row) : row;
        if (element >= 0 && element < ElementCount) CurrentElement = int16_t(element);
    }
    BlinkSelection();
}
