#pragma once
// "AUTOR": the credits, a picture with the credits in its tool tip and a back
// button whose picture lights up while the pointer is over it; moving over the
// panel around it puts the plain picture back. No close box: the back button
// closes it.

#include <QDialog>

class QPushButton;

class frmAutor : public QDialog {
    Q_OBJECT
public:
    explicit frmAutor(int idioma, QWidget* padre = nullptr);

    // The back button shows its highlighted picture.
    bool VolverResaltado() const { return resaltado_; }

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;
    void closeEvent(QCloseEvent* e) override;

private:
    void Resaltar(bool si);

    QPushButton* cmdVolver_ = nullptr;
    QWidget* picICONOS_ = nullptr;
    bool resaltado_ = false;
    bool cerrando_ = false;
};
