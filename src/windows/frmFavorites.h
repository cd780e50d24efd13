#pragma once

#include "grid/RowEditor.h"
#include "platform/WidgetKeypad.h"
#include "windows/ChildWindow.h"

#include <memory>

class QStatusBar;
class TableGrid;

// Favorites: ten rows of two to six favourite numbers, and their printout.
class frmFavorites : public ChildWindow
{
    Q_OBJECT

public:
    explicit frmFavorites(WindowEnv env, QWidget* parent = nullptr);
    ~frmFavorites() override;

    static constexpr int Columns = 6;
    TableGrid* grid() const { return m_grd1; }
    const WidgetKeypad& keypad() const { return m_cmdKey; }
    const RowEditor& rowEditor() const { return *m_rows; }

    void PrintFavoriteNumbers();

protected:
    void unload() override;
    bool previewKeyDown(QKeyEvent* event) override;

private:
    void buildControls();
    void buildMenu();
    void SetFormProperties();
    void GetFavoriteUDTs();
    void SetFavoriteUDTs();
    void SetFavoriteNumbers(qint16 index);
    bool SetFavoritesToGrid();
    void Reset();
    void FileToGrid();

    TableGrid* m_grd1 = nullptr;
    QStatusBar* m_statBar1 = nullptr;
    WidgetKeypad m_cmdKey;
    std::unique_ptr<RowEditor> m_rows;
};
