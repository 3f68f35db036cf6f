/*
 * Pairs a board view pointer with a lifetime handle when the view is a host object.
 */
#include "game/board_view.hpp"

IBoardView::~IBoardView() = default;

BoardViewRef::BoardViewRef(IBoardView* view) : view_(view) {
    if (auto* object = dynamic_cast<host::Object*>(view)) {
        tracked_ = true;
        life_ = host::Handle<host::Object>(object);
    }
}

IBoardView* BoardViewRef::get() const {
    if (view_ == nullptr) return nullptr;
    // An empty handle means destroyed only for tracked views; others never set it.
    if (tracked_ && !life_) return nullptr;
    return view_;
}
