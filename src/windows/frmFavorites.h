// SPDX-License-Identifier: MIT
#pragma once

#include "windows/GridWindow.h"

// Favorites: ten rows of two to six favourite numbers, and their printout.
class frmFavorites : public GridWindow
{
    Q_OBJECT

public:
    explicit frmFavorites(WindowEnv env, QWidget* parent = nullptr);
    ~frmFavorites() override;

    static constexpr int Columns = 6;

    void PrintFavoriteNumbers();

protected:
    void storeRows() override;

private:
    void buildControls();
    void buildMenu();
    void SetFormProperties();
    // "UDTs" are the rows: the grid from FavoriteRows, and the grid back into it.
    void GetFavoriteUDTs();
    void SetFavoriteUDTs();
    void SetFavoriteNumbers(qint16 index);
    bool SetFavoritesToGrid();
    void Reset();
    void FileToGrid();
};
