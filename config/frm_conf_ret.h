// The two settings menus: "Retenciones e IVA" (withholding concepts, IVA rates, dollar rate,
// IGTF) and "Configurar Comisiones" (the commission windows). Each button tests the right of
// the window it opens and shows that window modally.
#pragma once

#include <QDialog>
#include <optional>

class QAction;
class QPushButton;
class QToolBar;

namespace morvel {

// A button of the settings menus: caption, menu code tested, window opened and the value of
// permiso_retenciones set before opening it (nullopt: none).
struct BotonConfiguracion {
    const char* titulo;
    const char* codigo;
    const char* formulario;
    std::optional<short> permiso_retenciones;
};

// Tests the button's menu code (which becomes the code the opened window checks its action
// rights against) and opens its window; without the right shows "Usted no tiene suficientes
// permisos para realizar esta operación!!" and opens nothing. True when the window was opened.
bool ejecutar_boton_configuracion(const BotonConfiguracion& b);

class FrmConfRet : public QDialog {
    Q_OBJECT
public:
    explicit FrmConfRet(QWidget* padre = nullptr);

    QToolBar* ToolRet;
    QPushButton* cmdSalir;

    // The button by its index, from 1; any other index does nothing.
    void boton_pulsado(int indice);
    static const BotonConfiguracion& boton(int indice);
};

class FrmConfComision : public QDialog {
    Q_OBJECT
public:
    explicit FrmConfComision(QWidget* padre = nullptr);

    QPushButton* cmdretIva;   // "Cobranza - Ventas"
    QPushButton* cmdRetIslr;  // "Comisión Productos"
    QPushButton* cmdIVa;      // "Comisión Consulta"
    QPushButton* cmdSalir;
};

}  // namespace morvel
