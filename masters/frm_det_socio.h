// What the client and supplier browsers share: the selection (classification and search text),
// the partner list, the documents grid and the articles grid, and the list's active row.
#pragma once

#include <QWidget>
#include <functional>
#include <memory>

class QComboBox;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QLayout;
class QLineEdit;
class QPushButton;

namespace morvel {

class Hoja;
class VistaHoja;

class FrmDetSocio : public QWidget {
    Q_OBJECT
public:
    ~FrmDetSocio() override;

    QLabel* Label6;
    QComboBox* cmbClas;
    QLabel* Label1;
    QLineEdit* txtDescrip;
    VistaHoja* fpLista;
    QComboBox* cmbSerie;
    QPushButton* cmdVer;
    VistaHoja* fpFactura;
    QPushButton* cmdArt;
    VistaHoja* fpReporte;

    Hoja& lista() { return *lista_; }
    Hoja& documentos() { return *documentos_; }
    Hoja& hoja() { return *hoja_; }

    // The list's active row (a sheet row), and a row made active.
    int fila_activa() const;
    void seleccionar_fila(int fila);

    void limpiar_listas();
    void cargar_lista();

    virtual void cargar_documentos() = 0;
    virtual void cargar_articulos() = 0;
    // A click on the list: the histories emptied.
    virtual void vaciar_historiales();
    // A double-click on a list row: the partner record of that row, or a new one from "(Nuevo)".
    void abrir_fila(int fila);
    // A double-click on a documents row: that document.
    void abrir_documento(int fila);

public slots:
    void VerReporte();

protected:
    explicit FrmDetSocio(QWidget* padre);

    // The partners of classification `clasificacion` (0 for all) whose text holds `texto`, into `lista`.
    virtual void cargar_socios(Hoja& lista, int clasificacion, const QString& texto) = 0;
    // Every grid's structure taken again from its sheet.
    virtual void refrescar_vistas();
    // Column `columna` of the list's active row ("(Nuevo)" in column 1 when no partner row is active).
    QString celda_activa(int columna) const;

    // The selection box, the list (its tip `ayuda_lista`), the document-type box, "Documentos"
    // and the documents grid; then "Artículos", and the articles sheet.
    QGroupBox* crear_seleccion_y_documentos(const QString& ayuda_lista);
    void crear_boton_articulos();
    void crear_hoja_articulos();
    // The list's and the grids' events, and "Documentos" and "Artículos".
    void conectar_listas();
    // The list on the left; on the right `barra_doc` over the documents, then `barra_extra` over
    // `grilla_extra` when given, then the articles.
    void montar_capas(QGroupBox* seleccion, QHBoxLayout* barra_doc, QLayout* barra_extra = nullptr, QWidget* grilla_extra = nullptr);
    // The style, the document types of movement `movimiento` (-1 all), the emptied sheets and the
    // classifications of kind `clase`.
    void iniciar_listas(int movimiento, int clase);
    // Runs `carga` into the sheet of `vista`; a database error is shown and the view keeps what
    // the sheet then holds.
    void cargar_en_vista(VistaHoja* vista, const std::function<void()>& carga);

    // The partner record opened, after the audit row: `codigo` is the list row's first column
    // (empty for a new one).
    virtual void abrir_ficha(const QString& codigo) = 0;
    // The document of the hand-over opened, after the audit row.
    virtual void mostrar_documento() = 0;

    void keyReleaseEvent(QKeyEvent* e) override;
    void showEvent(QShowEvent* e) override;

    std::unique_ptr<Hoja> lista_, documentos_, hoja_;
};

}  // namespace morvel
