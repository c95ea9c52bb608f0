// "Presupuesto": the web quote of a client (FrmPptoMM) with its lines, currency, closing texts
// (FrmCotWeb), line characteristics (FrmEspecificacion), RIF lookup, save, clone, e-mail through
// the send dialog (FrmEnvio) and printout.
#pragma once

#include "core/hoja/hoja.h"
#include "sales/cotizacion_web.h"

#include <QDialog>

class QAction;
class QComboBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QToolBar;

namespace morvel {

class VistaHoja;

// "Enviar Documento ": sender, recipients, subject and message of an e-mail.
class FrmEnvio : public QDialog {
    Q_OBJECT
public:
    explicit FrmEnvio(QWidget* padre = nullptr);
    QLineEdit* txtde;
    QLineEdit* txtpara;
    QLineEdit* txtasunto;
    QPlainTextEdit* txtMensaje;
    QPushButton* cmdEnviar;
    QPushButton* cmdSalir;
    void confirmar();
};

// "Especificaciones": the four closing texts of the quote on screen.
class FrmCotWeb : public QDialog {
    Q_OBJECT
public:
    explicit FrmCotWeb(QWidget* padre = nullptr);
    QPlainTextEdit* txtNota;
    QPlainTextEdit* txtEntrega;
    QPlainTextEdit* txtCapacitacion;
    QPlainTextEdit* txtCondicion;
    QPushButton* cmdAdd;
    QPushButton* cmdSalir;
    void actualizar();
};

// "Especificación": the characteristics text of one line, handed in traspaso().texto_pasado.
class FrmEspecificacion : public QDialog {
    Q_OBJECT
public:
    explicit FrmEspecificacion(QWidget* padre = nullptr);
    QPlainTextEdit* txtEspecificacion;
    QPushButton* cmdAdd;
    QPushButton* cmdSalir;
    void actualizar();
};

namespace col_cot {
enum : int { Codigo = 1, Descripcion, Cantidad, Precio, TipoIva, Subtotal, Total, Detalles, PorIva, Id, Caracteristica };
}

class FrmPptoMM : public QDialog {
    Q_OBJECT
public:
    explicit FrmPptoMM(QWidget* padre = nullptr);

    QGroupBox* FrmCliente;
    QLabel* Label1;  // "Rif/Cédula:": a click changes the quote's client
    QComboBox* txtTipo;
    QLineEdit* txtCodigo;
    QPushButton* cmdConsultar;
    QLineEdit* txtNombre;
    QLineEdit* txtRazon;
    QLineEdit* mskTel1;
    QLineEdit* mskTel2;
    QLineEdit* txtEmail;
    QPlainTextEdit* txtDir;
    QLineEdit* txtppto;
    QDateEdit* DTPFecha;
    QDateEdit* DTPVence;
    QLineEdit* txtStatus;
    QPlainTextEdit* txtComentarios;
    QLabel* Label3;
    QComboBox* cmbMoneda;
    VistaHoja* GridVentas;
    QLabel* lblSubtotal;
    QLineEdit* txtSubtotalI;
    QLabel* lblIVa;
    QLineEdit* txtIva;
    QLabel* lblTotal;
    QLineEdit* txtTotal;
    QPushButton* cmdDet;
    QToolBar* Barra;
    QAction* btnIncluir;
    QAction* btnGuardar;
    QAction* btnClonar;
    QAction* btnEliminar;
    QAction* btnCancelar;
    QAction* btnEnviar;
    QAction* btnImprimir;
    QAction* btnSalir;
    VistaHoja* fpReporte;

    Hoja& grilla() { return grilla_; }
    Hoja& hoja_impresion_cotizacion() { return impresion_; }

    void establecer_modo_edicion(bool bloquear);
    void limpiar_cotizacion();
    void inicializar_grilla();
    void calcular_totales();
    void cargar_cliente();
    // The client box's keys: Enter takes the one client the text names or opens the client
    // search, F4 the search, F7 the client master; a client chosen there is loaded.
    bool tecla_codigo_cliente(QKeyEvent* k, bool soltada);
    // A click on "Rif/Cédula:": the client chosen in the search replaces the quote's client once
    // confirmed.
    void cambiar_cliente();
    void rotular_moneda();
    void cargar_cotizacion(int id);
    bool buscar_articulo(const QString& codigo);
    void guardar(bool clonar);
    void enviar();
    void imprimir_cotizacion_form();
    void consultar_rif();
    // The quote on screen: header boxes, closing texts and every grid row.
    Cotizacion cotizacion_en_pantalla() const;

    // Line entry on the grid.
    void enter_en_grilla(int fila, int columna);
    void soltar_tecla_grilla(int tecla, int fila, int columna);
    void ver_especificacion(int fila);
    void dejar_celda(int fila);

    RenglonCotizacion renglon_actual;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void cargar();
    void escribir_renglon_grilla(int fila, bool con_caracteristica);
    void borrar_renglon(int fila);
    void escribir_fila(int fila, const RenglonCotizacion& r);

    Hoja grilla_;
    Hoja impresion_;
    QDate vence_;
    std::vector<int> borrados_;
    int fila_actual_ = 0;
};

}  // namespace morvel
