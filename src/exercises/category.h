#pragma once

#include <array>
#include <string_view>

namespace borilkax {

// The five categories, in the order of the main window's list; the value is the list index.
enum class Category { Synthesis = 0, Decomposition, SingleDisplacement, DoubleDisplacement, Neutralisation };

inline constexpr int kCategoryCount = 5;
inline constexpr int kReactionsPerCategory = 10;

inline constexpr std::array<Category, kCategoryCount> kAllCategories = {
    Category::Synthesis, Category::Decomposition, Category::SingleDisplacement,
    Category::DoubleDisplacement, Category::Neutralisation};

// The text of the category in the main window's list.
constexpr std::string_view categoryText(Category c)
{
    switch (c) {
    case Category::Synthesis: return "Σύνθεση";
    case Category::Decomposition: return "Αποσύνθεση";
    case Category::SingleDisplacement: return "Απλή Αντικατάσταση";
    case Category::DoubleDisplacement: return "Διπλή Αντικατάσταση";
    case Category::Neutralisation: return "Εξουδετέρωση";
    }
    return {};
}

// The digit that names the category's windows: Form1xx to Form5xx.
constexpr int categoryDigit(Category c) { return static_cast<int>(c) + 1; }

// The two orders in which the Previous button of a window moves to the window before it.
enum class PreviousOrder { ShowThenClose, CloseThenShow };

// The order of the Previous button of window `number` (2 to 10) of the category: the synthesis
// windows 2 to 7 and every decomposition and single-displacement window show the previous window
// first; the synthesis windows 8 to 10 and every double-displacement and neutralisation window
// close their own window first.
constexpr PreviousOrder previousOrder(Category c, int number)
{
    switch (c) {
    case Category::Synthesis: return number >= 8 ? PreviousOrder::CloseThenShow : PreviousOrder::ShowThenClose;
    case Category::Decomposition:
    case Category::SingleDisplacement: return PreviousOrder::ShowThenClose;
    case Category::DoubleDisplacement:
    case Category::Neutralisation: return PreviousOrder::CloseThenShow;
    }
    return PreviousOrder::ShowThenClose;
}

} // namespace borilkax
