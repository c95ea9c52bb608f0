// The support console "Ventana de Ayuda": maintenance commands for the people who install and
// support the system, run on the company open at login. It opens only for a user who holds its
// menu code; the commands that delete or rewrite whole tables also ask a confirmation and a
// supervisor key. Each command runs in one transaction, says what it did, and writes an audit row.
#pragma once

#include "integration/cargas_consola.h"

#include <QDialog>

class QGroupBox;
class QLabel;
class QPushButton;

namespace morvel {

// Opens the console modally, whatever the user's rights; an open console is only brought to
// the front. False when the console is not available.
bool abrir_consola_soporte();

class FrmVentAyuda : public QDialog {
    Q_OBJECT
public:
    explicit FrmVentAyuda(QWidget* padre = nullptr);

    // Left column.
    QPushButton* Command12;  // "Pagos"
    QPushButton* cmdCli;     // "Clientes"
    QPushButton* cmdProv;    // "Proveedores"
    QPushButton* cmdIndice;  // "Índice"
    QPushButton* Command1;   // "Crear Tablas"
    QPushButton* Command2;   // "Relacion "
    QPushButton* Command3;   // "Corrige AMP;"
    QPushButton* Command4;   // "Ajustar Compra"
    QPushButton* CmdIn;      // "Clientes Código"
    QPushButton* Command5;   // "Vendedor"
    QPushButton* Command6;   // "Status EncCxc"
    QPushButton* Command7;   // "Costo Articulo"
    QPushButton* cmdAduana;  // "Total Aduana"
    QPushButton* Menu;       // "Menú"
    QPushButton* Command10;  // "FFiscal"
    QPushButton* cmdActualiza;  // "Actualiza"
    QPushButton* Command13;  // "Nro Reporte Z"
    // Frame "Migración".
    QGroupBox* Frame1;
    QPushButton* cmdev;
    QPushButton* cmddv;
    QPushButton* cmdec;
    QPushButton* cmdrc;
    QPushButton* cmdei;
    QPushButton* cmdri;
    QPushButton* Command8;   // "Anticipo en Lotes"
    QPushButton* cmdPagos;
    QPushButton* cmdCompo;
    QPushButton* cmdRenC;
    QPushButton* cmdCCompo;
    QPushButton* Command9;   // "Activo Fijo"
    QPushButton* Command11;  // "Contáctanos"

    // The commands (the buttons' clicks).
    void pagos();
    void relacion();
    void ajustar_compra();
    void vendedor();
    void status_enc_cxc();
    void nro_reporte_z();
    void crear_Db();
    void actualiza();
    void total_aduana();
    // "Índice": the foreign keys applied again (MariaDB).
    void indices();
    // "Componentes": the components of the "P-" bills copied to the bills of the plain codes.
    void copiar_componentes();
    void codigos_clientes();
    // "Clientes" or "Proveedores" answered No: the tax-id numbers written with their mask.
    void normalizar_rif(bool de_clientes);
    void clientes();
    void proveedores();
    void cargar(CargaConsola tipo);
    void ffiscal();
    void contactanos();

private:
    QPushButton* boton(const char* nombre, const QString& texto);
    void no_disponible(const QString& titulo);
    // Writes the caption (the progress line) and lets the window repaint.
    void progreso(const QString& texto);
    void informar(const QString& texto);
    void fallo(const QString& comando, const QString& mensaje);
};

}  // namespace morvel
