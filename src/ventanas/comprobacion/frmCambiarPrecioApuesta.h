#pragma once
// The dialog that changes the price of one bet (0 to 30 euros, in steps of
// 0.10 with "+" and "-"). Opened modally from the main window's Help menu;
// when it closes, by its button, the frame or Escape, the text is brought
// into range and Precio() holds the new price, which the main window applies
// to its price tool tips and keeps in the configuration file.

#include <QDialog>

#include <optional>

class QLineEdit;
class QLabel;
class QPushButton;

class frmCambiarPrecioApuesta : public QDialog {
    Q_OBJECT
public:
    frmCambiarPrecioApuesta(int idioma, double precioApuesta, QWidget* padre = nullptr);

    // The price in force after the dialog closed (the text brought into range).
    double Precio() const { return precio_; }

    static constexpr double kPrecioMaximo = 30.0;

    // The price text read as a number: the user's decimal mark, or the other
    // one of "." and ","; empty when the text is not a number.
    static std::optional<double> LeerPrecio(const QString& texto);
    // The value formatted "#0.00" in the user's locale.
    static QString FormatoPrecioCaja(double valor);

    void done(int resultado) override;

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    // Normalising: a text that is not a number becomes 0.
    double Normalizar();
    void Mas();
    void Menos();
    void AlSalirDeLaCaja();

    double precio_;
    QLineEdit* txtPrecioporApuesta_ = nullptr;
};
