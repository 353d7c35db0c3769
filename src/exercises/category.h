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

} // namespace borilkax
