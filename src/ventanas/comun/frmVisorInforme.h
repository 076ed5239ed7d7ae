#pragma once
// The read-only window that shows a report written to the program's folder:
// the file's text in a fixed-pitch font, with a button that opens the file in
// the system's own text editor. It is not modal (like an editor started
// beside the program) and deletes itself when closed. When the system has no
// program for the file, a message says so.

#include <QDialog>
#include <QString>

class frmVisorInforme : public QDialog {
    Q_OBJECT
public:
    frmVisorInforme(const QString& ruta, const QString& texto, int idioma, QWidget* padre = nullptr);

    QString Ruta() const { return ruta_; }

private:
    void AbrirEnEditor();

    QString ruta_;
    int idioma_;
};
