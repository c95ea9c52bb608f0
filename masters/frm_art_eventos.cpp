#include "masters/frm_art.h"

#include "masters/frm_art_valores.h"
#include "core/ui/caja_fecha.h"
#include "core/ui/clave_supervisor.h"
#include "core/ui/eventos_usuario.h"
#include "core/ajustes_empresa.h"
#include "core/contexto_menu.h"
#include "core/db/conexion.h"
#include "core/db/recordset.h"
#include "core/entorno.h"
#include "core/hoja/hoja.h"
#include "core/hoja/hoja_vista.h"
#include "core/negocio/existencias.h"
#include "core/numeros.h"
#include "core/permisos.h"
#include "core/rutinas/empresa_cierres.h"
#include "core/rutinas/fotos.h"
#include "core/rutinas/listas.h"
#include "core/rutinas/reportes.h"
#include "core/rutinas/tasas.h"
#include "core/rutinas/tipos_documento.h"
#include "core/sesion.h"
#include "core/traspaso.h"
#include "core/ui/formularios.h"
#include "core/ui/interfaz.h"
#include "inventory/almacenes.h"
#include "masters/frm_bus_asi.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTreeWidget>

namespace morvel {

using namespace frm_art_valores;

void FrmArt::conectar()
{
    connect(cmdAgr, &QPushButton::clicked, this, &FrmArt::agregar_componente);
    connect(cmdAdd2, &QPushButton::clicked, this, &FrmArt::agregar_rango);
    connect(cmdAddDer, &QPushButton::clicked, this, &FrmArt::agregar_derivado);
    connect(Lista, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* i) {
        indice_componente = Lista->indexOfTopLevelItem(i) + 1;
        mostrar_componente(indice_componente);
    });
    connect(ListPrecio, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* i) {
        indice_precio = ListPrecio->indexOfTopLevelItem(i) + 1;
        mostrar_rango_precio(indice_precio);
    });
    connect(ListaDer, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* i) {
        indice_derivado = ListaDer->indexOfTopLevelItem(i) + 1;
        mostrar_derivado(indice_derivado);
    });
    al_entrar(txtCodigo, [this] { entrar_codigo(); });
    al_salir(txtCodigo, [this] {
        if (txtCodigo->isEnabled())
            salir_codigo();
    });
    al_salir(txtCodArt, [this] {
        if (busqueda_terminada)
            buscar_componente();
    });
    al_salir(cmbGru, [this] { copiar_cuentas_tipo_articulo(); });
    al_salir(txtPre, [this] { txtPre->setText(formato(leer_numero(txtPre->text()))); });
    al_salir(txtCantidad, [this] { salir_cantidad(); });
    connect(cmbMedida, &QComboBox::activated, this, [this](int i) {
        if (i <= 0)
            return;
        try {
            cargar_conversion_unidad(valor_oculto_combo(cmbMedida->currentText()).toInt());
        } catch (const ErrorBD& e) {
            mostrar_advertencia(QString(), e.mensaje());
        }
    });
    al_salir(txtCodDer, [this] { describir_derivado(); });

    connect(Label2, &EtiquetaAccion::clicked, this, [this] { corregir_precio(1); });
    connect(Label22, &EtiquetaAccion::clicked, this, [this] { corregir_precio(2); });
    connect(Label23, &EtiquetaAccion::clicked, this, [this] { corregir_precio(3); });
    connect(Label28, &EtiquetaAccion::clicked, this, [this] { corregir_precio(4); });
    connect(Label12, &EtiquetaAccion::clicked, this, &FrmArt::corregir_costo);
    connect(lblCodigo, &EtiquetaAccion::clicked, this, &FrmArt::cambiar_codigo);
    connect(mn_01, &QAction::triggered, this, &FrmArt::reclasificar);

    connect(cmdVer, &QPushButton::clicked, this, &FrmArt::consultar_compras);
    connect(cmdVer2, &QPushButton::clicked, this, &FrmArt::consultar_ventas);
    connect(Label15, &EtiquetaAccion::clicked, this, &FrmArt::llenar_proveedores);
    connect(Label18, &EtiquetaAccion::clicked, this, &FrmArt::llenar_clientes);
    connect(fpReporte, &QAbstractItemView::doubleClicked, this,
            [this](const QModelIndex& i) { abrir_documento_historial(false, i.row() + 1); });
    connect(fpReporte2, &QAbstractItemView::doubleClicked, this,
            [this](const QModelIndex& i) { abrir_documento_historial(true, i.row() + 1); });
    // The context menu comes from a right press on a grid (the keyboard's menu key opens none);
    // a right press does not make the row under the pointer the active one (eventFilter).
    for (VistaHoja* v : {fpReporte, fpReporte2})
        v->viewport()->installEventFilter(this);
    auto imprimir = [this](Hoja& h) {
        preparar_impresion_hoja(h);
        abrir_modal(QStringLiteral("FrmVistaPrevia"));
    };
    connect(cmdImprimir, &QPushButton::clicked, this, [this, imprimir] { imprimir(*hoja_compras_); });
    connect(cmdImprimir2, &QPushButton::clicked, this, [this, imprimir] { imprimir(*hoja_ventas_); });
    connect(Label21, &EtiquetaAccion::clicked, this, [this] {
        if (!txtPlano->text().isEmpty())
            lanzador().abrir_documento(txtPlano->text());
    });

    connect(cmdAdd, &QPushButton::clicked, this, &FrmArt::busqueda_rapida);
    connect(txtDescrip, &QLineEdit::returnPressed, this, &FrmArt::busqueda_rapida);
    connect(ListaC, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* i) {
        txtCodigo->setText(i->text(1));
        cargar_articulo();
    });
    connect(cmdFoto, &QPushButton::clicked, this, &FrmArt::elegir_foto);
    connect(cmdBorrar, &QPushButton::clicked, this, &FrmArt::borrar_foto);
    connect(cmdAmpliar, &QPushButton::clicked, this, [this] { mostrar_foto_ampliada(pFoto->pixmap()); });
    auto etiquetas = [this](const QString& forma) {
        Traspaso& t = traspaso();
        const double precio = es_numero(txtPre->text()) ? leer_numero(txtPre->text()) : 0;
        t.articulo_precio_etiqueta = precio;
        t.articulo_precio_etiqueta2 = precio * porcentaje_iva_vigente(cmbIVA->currentText(), hoy()) / 100.0;
        t.articulo_codigo = txtCodigo->text();
        abrir_modal(forma);
    };
    connect(CB, &QPushButton::clicked, this, [etiquetas] { etiquetas(QStringLiteral("FrmCb")); });
    connect(CB2, &QPushButton::clicked, this, [etiquetas] { etiquetas(QStringLiteral("FrmCb2")); });
    connect(Cb3, &QPushButton::clicked, this, [etiquetas] { etiquetas(QStringLiteral("FrmCb3")); });
    connect(cmdCosto, &QPushButton::clicked, this, [this] {
        if (leer_opcion_empresa(QStringLiteral("cajas")) && leer_opcion_empresa(QStringLiteral("pre_cla"))) {
            const QString nombre = pedir_clave_supervisor();
            if (nombre.isEmpty())
                return;
            traspaso().clave_supervisor = nombre;
        }
        traspaso().articulo_codigo = txtCodigo->text();
        traspaso().costo_renglon = es_numero(txtUltpc->text()) ? leer_numero(txtUltpc->text()) : 0;
        abrir_modal(QStringLiteral("FrmActCosto"));
        cargar_articulo();
    });
    connect(cmdBuscar, &QPushButton::clicked, this, [this] {
        const QString r = ui().abrir_archivo(QStringLiteral("Plano"), QString(), QString());
        if (!r.isEmpty())
            txtPlano->setText(r);
    });
    connect(cmdImportar, &QPushButton::clicked, this, &FrmArt::importar);

    connect(cmdUnidad, &QPushButton::clicked, this, [this] {
        const QString anterior = clave_combo(cmbUnidad);
        traspaso().tabla_codigos = QStringLiteral("Unidad");
        contexto_menu().tabla_codigos_modo = 0;
        abrir_modal(QStringLiteral("FrmUnidad"));
        const QString sql = QStringLiteral("SELECT uni_id, uni_des FROM unidad ORDER BY uni_des");
        cargar_combo(QStringLiteral("(Seleccione)"), cmbMedida, sql);
        cargar_combo(QStringLiteral("(Seleccione)"), cmbUnidad, sql);
        if (!anterior.isEmpty())
            elegir_clave(cmbUnidad, anterior);
    });
    connect(cmdPres, &QPushButton::clicked, this, [this] {
        const QString anterior = clave_combo(cmbPres);
        traspaso().tabla_codigos = QStringLiteral("Presentacion");
        contexto_menu().tabla_codigos_modo = 0;
        abrir_modal(QStringLiteral("FrmUnidad"));
        cargar_combo(QStringLiteral("(Seleccione)"), cmbPres, QStringLiteral("SELECT pre_id, pre_des FROM presentacion ORDER BY pre_des"));
        if (!anterior.isEmpty())
            elegir_clave(cmbPres, anterior);
    });
    connect(cmdtA, &QPushButton::clicked, this, [this] {
        const QString anterior = clave_combo(cmbGru, 20);
        abrir_modal(QStringLiteral("FrmTipoart"));
        cargar_combo(QStringLiteral("(Seleccione)"), cmbGru, QStringLiteral("SELECT codigo, descripcion FROM tipoart ORDER BY descripcion"));
        if (!anterior.isEmpty())
            elegir_clave(cmbGru, anterior);
    });
    auto clasificaciones = [this](const QString& clase) {
        traspaso().tabla_codigos = QStringLiteral("Clasificacion");
        traspaso().tabla_codigos_largo = clase;
        // the editor stays open after each save, whatever mode another form left
        contexto_menu().tabla_codigos_modo = 0;
        abrir_modal(QStringLiteral("FrmClasif"));
        if (clase == QLatin1String("3"))
            cargar_clasificacion();
        else
            cargar_clasificacion_asociada();
    };
    connect(cmdClas, &QPushButton::clicked, this, [clasificaciones] { clasificaciones(QStringLiteral("3")); });
    connect(cmdClas2, &QPushButton::clicked, this, [clasificaciones] { clasificaciones(QStringLiteral("4")); });
    connect(cmdConver, &QPushButton::clicked, this, [this] {
        if (cmbUnidad->currentIndex() <= 0) {
            mostrar_advertencia(QStringLiteral("Seleccione una unidad de medida para continuar "));
            return;
        }
        traspaso().articulo_codigo = txtCodigo->text();
        traspaso().unidad_articulo = clave_combo(cmbUnidad).toInt();
        abrir_modal(QStringLiteral("FrmConversion"));
    });
    connect(cmdUbicacion, &QPushButton::clicked, this, [this] {
        if (cmbAlm->currentIndex() <= 0) {
            mostrar_advertencia(QStringLiteral("Debe seleccionar un almacén"));
            return;
        }
        empresa().empresa_alm_art = cmbAlm->currentData().toInt();
        traspaso().lista_seleccion_modo = 14;
        abrir_modal(QStringLiteral("FrmvMaq"));
    });
    connect(cmdRecalculo, &QPushButton::clicked, this, [this] {
        abrir_modal(QStringLiteral("FrmRecalculo"));
        cargar_niveles_recalculo();
    });
    // The percentage of the letter the user chooses (the form's own showing or clearing of an
    // article leaves the label as it is).
    connect(cmbIVA, &QComboBox::activated, this, [this] {
        try {
            lblporc->setText(numero_plano(porcentaje_iva_vigente(cmbIVA->currentText(), hoy())) + QStringLiteral(" %"));
        } catch (const ErrorBD&) {
        }
    });
    // The user's ticks exclude each other; a stored article is shown as it stands.
    connect(chkDir, &QCheckBox::clicked, this, [this](bool si) {
        if (si)
            chkInd->setChecked(false);
    });
    connect(chkInd, &QCheckBox::clicked, this, [this](bool si) {
        if (si)
            chkDir->setChecked(false);
    });
}

void FrmArt::abrir_modal(const QString& nombre)
{
    if (QWidget* f = formulario(nombre))
        mostrar_formulario_modal(f);
    else
        mostrar_informacion(mensaje_no_disponible(nombre));
}

// ------------------------------------------------------------------ state

void FrmArt::bloquear_campos(bool bloquear, int conservar)
{
    Frame1->setEnabled(!bloquear);
    alternar_botones_toolbar(Barra, bloquear);
    if (conservar == 0)
        limpiar_articulo();
}

void FrmArt::limpiar_articulo()
{
    Lista->clear();
    ListPrecio->clear();
    ListaDer->clear();
    componentes_quitados_.clear();
    for (QComboBox* c : {cmbPres, cmbGru, cmbLista, cmbtip, cmbIVA, cmbRecalculo})
        if (c->count() > 0)
            c->setCurrentIndex(0);
    for (QLineEdit* c : {txtCarac, txtCodigo, txtDes, txtCavidad, txtccCompra, txtccVenta, txtccDif, txtPlano, txtCvta,
                         txtReferencias, txtCodBarra})
        c->clear();
    txtMarca->setEditText(QString());
    for (QLineEdit* c : {txtPre, txtPre2, txtPre3, txtPre4, txtDcto, txtExistencia, txtSmax, txtSmin, txtCap, txtBot, txtGl,
                         txtPeso, txtMultiplo})
        c->setText(QStringLiteral("0"));
    for (QLineEdit* c : {txtFactor2, txtFactor3, txtFactor4})
        c->setText(QStringLiteral("1"));
    txtEspecificacion->setPlainText(QStringLiteral(" "));
    for (QCheckBox* c : {chkVenta, chkSerial, chkImportado, chkInactivo, chkDsto})
        c->setChecked(false);
    cmbIVA->setCurrentText(QStringLiteral("A"));
    pFoto->clear();
    ruta_foto_.clear();
    traspaso().valor_seleccionado = QVariant();
}

void FrmArt::pasar_foco()
{
    txtCodigo->setFocus();
    salir_codigo();
    txtDes->setFocus();
}

void FrmArt::entrar_codigo()
{
    if (txtCodigo->text().trimmed() == QLatin1String("(Nuevo)"))
        txtCodigo->clear();
}

void FrmArt::salir_codigo()
{
    if (txtCodigo->text().trimmed().isEmpty())
        txtCodigo->setText(QStringLiteral("(Nuevo)"));
    if (txtCodigo->text() != QLatin1String("(Nuevo)"))
        cargar_articulo();
}

void FrmArt::accion_barra(const QString& clave)
{
    try {
        if (clave == QLatin1String("Incluir")) {
            if (tiene_permiso_accion(0) == sesion().dialecto_verdadero || tiene_permiso_accion(1) == 0) {
                mostrar_advertencia(kSinPermisoAccion);
                return;
            }
            llenar_marcas();
            for (QLineEdit* c : {txtPre, txtPre2, txtPre3, txtPre4})
                c->setReadOnly(false);
            bloquear_campos(false, 0);
            txtCodigo->setEnabled(true);
            cmbIVA->setCurrentText(QStringLiteral("A"));
            txtCodigo->setText(QStringLiteral("(Nuevo)"));
            pasar_foco();
        } else if (clave == QLatin1String("Guardar")) {
            guardar_articulo();
        } else if (clave == QLatin1String("Buscar")) {
            const QString codigo = buscar_en_catalogo(1, traspaso().busqueda_texto);
            if (codigo.isEmpty())
                return;
            bloquear_campos(false, 0);
            txtCodigo->setText(codigo);
            txtCodigo->setEnabled(true);
            pasar_foco();
        } else if (clave == QLatin1String("Eliminar")) {
            if (tiene_permiso_accion(0) == sesion().dialecto_verdadero || tiene_permiso_accion(3) == 0) {
                mostrar_advertencia(kSinPermisoAccion);
                return;
            }
            if (ui().pregunta_aceptar(sesion().titulo_decision, QStringLiteral("¿Confirma eliminar el siguiente registro?")) !=
                Respuesta::Si)
                return;
            if (txtCodigo->text().isEmpty()) {
                mostrar_advertencia(QStringLiteral("No hay información que eliminar"));
                return;
            }
            QString mensaje;
            if (!eliminar_articulo(txtCodigo->text(), windowTitle(), &mensaje)) {
                mostrar_advertencia(mensaje);
                return;
            }
            bloquear_campos(true, 0);
        } else if (clave == QLatin1String("Cancelar")) {
            bloquear_campos(true, 0);
        } else if (clave == QLatin1String("Salir")) {
            close();
        }
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
}

// ------------------------------------------------------------------ corrections

void FrmArt::corregir_precio(int n)
{
    if (!(leer_opcion_empresa(QStringLiteral("cajas")) && leer_opcion_empresa(QStringLiteral("pre_cla"))))
        return;
    const QString nombre = pedir_clave_supervisor();
    if (nombre.isEmpty())
        return;
    traspaso().clave_supervisor = nombre;
    QLineEdit* cajas[] = {txtPre, txtPre2, txtPre3, txtPre4};
    QLineEdit* caja_precio = cajas[n - 1];
    registrar_auditoria(QStringLiteral("Entro a Modificar Precio %1").arg(n), this);
    const QString prompt = n == 1 ? QStringLiteral("Introduzca el nuevo precio") : QStringLiteral("Introduzca el nuevo precio %1").arg(n);
    const std::optional<QString> r = ui().entrada(QStringLiteral("Artículos"), prompt, caja_precio->text());
    if (!r || !es_numero(*r)) {
        mostrar_advertencia(QString(), texto_tipos_no_coinciden());
        return;
    }
    const double valor = leer_numero(*r);
    const QString pregunta = n <= 2 ? QStringLiteral("¿Confirma actualizar el precio del artículo?")
                                    : QStringLiteral("¿Confirma actualizar el precio %1 del artículo?").arg(n);
    if (ui().pregunta(sesion().titulo_decision, pregunta) != Respuesta::Si)
        return;
    try {
        corregir_precio_articulo(n, txtCodigo->text(), valor,
                                 QStringLiteral("Modificó el Precio %1 del artículo ").arg(n) + txtCodigo->text() +
                                     QLatin1Char(' ') + txtDes->text() + QStringLiteral(" de ") + caja_precio->text() +
                                     QStringLiteral(" por ") + numero_plano(valor));
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
        return;
    }
    caja_precio->setText(formato(valor));
    ui().mensaje(TipoMensaje::Informacion, sesion().titulo_informacion, QStringLiteral("Proceso realizado con Éxito!!!"));
}

void FrmArt::corregir_costo()
{
    const std::optional<QString> r =
        ui().entrada(QStringLiteral("Artículos"), QStringLiteral("Introduzca el costo promedio "), txtCosto->text());
    if (!r || !es_numero(*r))
        return;
    try {
        corregir_costo_promedio(txtCodigo->text(), leer_numero(*r));
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
        return;
    }
    txtCosto->setText(*r);
    ui().mensaje(TipoMensaje::Informacion, sesion().titulo_informacion, QStringLiteral("Proceso realizado con Éxito!!"));
}

void FrmArt::cambiar_codigo()
{
    const QString anterior = txtCodigo->text();
    const std::optional<QString> r = ui().entrada(QStringLiteral("Artículos"), QStringLiteral("Introduzca el nuevo código "), anterior);
    if (!r || r->isEmpty() || *r == anterior)
        return;
    try {
        cambiar_codigo_articulo(anterior, *r);
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
        return;
    }
    txtCodigo->setText(*r);
    traspaso().articulo_codigo = *r;
    ui().mensaje(TipoMensaje::Informacion, sesion().titulo_informacion, QStringLiteral("Proceso realizado con Éxito!!"));
}

void FrmArt::reclasificar()
{
    Traspaso& t = traspaso();
    const QString tipo = t.documento_tipo, numero = t.documento_numero, proveedor = t.documento_proveedor;
    const bool ventas = contexto_menu().modo_consulta != 0;
    // the search text is the one the search was left with
    const QString nuevo = buscar_en_catalogo(1, t.busqueda_texto);
    if (nuevo.isEmpty())
        return;
    if (ui().pregunta(sesion().titulo_decision, QStringLiteral("¿Confirma modificar el producto ") + txtDes->text() +
                                                    QStringLiteral(" por ") + leer_articulo_basico(nuevo).descripcion +
                                                    QStringLiteral(" al documento ") + tipo + QLatin1Char(' ') + numero +
                                                    QLatin1Char('?')) != Respuesta::Si)
        return;
    try {
        reclasificar_articulo_documento(ventas, tipo, numero, proveedor, txtCodigo->text(), nuevo);
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
        return;
    }
    if (ventas)
        consultar_ventas();
    else
        consultar_compras();
}

// ------------------------------------------------------------------ history

void FrmArt::consultar_compras()
{
    FiltroHistorial f;
    f.codigo = txtCodigo->text();
    f.socio = clave_combo(cmbProveedor);
    f.desde = chkDTPDesde->isChecked() ? DTPDesde->date() : QDate();
    f.hasta = chkDTPHasta->isChecked() ? DTPHasta->date() : QDate();
    f.tipo_doc = cmbtipodoc->currentText();
    try {
        consultar_compras_articulo(*hoja_compras_, f);
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
    fpReporte->aplicar_estructura();
}

void FrmArt::consultar_ventas()
{
    FiltroHistorial f;
    f.codigo = txtCodigo->text();
    f.socio = clave_combo(cmbCliente);
    f.desde = chkdtpDesde2->isChecked() ? dtpDesde2->date() : QDate();
    f.hasta = chkDtpHasta2->isChecked() ? DtpHasta2->date() : QDate();
    f.tipo_doc = cmbtipoDoc2->currentText();
    try {
        consultar_ventas_articulo(*hoja_ventas_, f);
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
    fpReporte2->aplicar_estructura();
}

namespace {
// Fills a filter combo with "(Todos)" and padded items (name, key) from a query with bound values.
void llenar_filtro(QComboBox* combo, const QString& sql, const QVariantList& valores)
{
    combo->clear();
    combo->addItem(QStringLiteral("(Todos)"));
    try {
        Recordset rs;
        rs.abrir(sql, valores);
        for (; !rs.eof(); rs.siguiente())
            combo->addItem(item_combo_relleno(rs.texto(QStringLiteral("nombre")), rs.texto(QStringLiteral("clave"))));
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
    combo->setCurrentIndex(0);
}
}  // namespace

void FrmArt::llenar_proveedores()
{
    llenar_filtro(cmbProveedor,
                  QStringLiteral("SELECT codprov AS clave, nombre FROM proveedor WHERE codprov IN (SELECT codprov FROM rencompra "
                                 "WHERE codart = ?) ORDER BY nombre"),
                  {txtCodigo->text()});
}

void FrmArt::llenar_clientes()
{
    const QString clave = sesion().concatenar(sesion().concatenar(QStringLiteral("c.tipo"), QStringLiteral("' '")),
                                              QStringLiteral("c.codigo"));
    llenar_filtro(cmbCliente,
                  // the client's code alone is matched: a sale of a client of another type with that
                  // code lists it too
                  QStringLiteral("SELECT %1 AS clave, c.razonsocial AS nombre FROM clientes c WHERE c.codigo IN (SELECT "
                                 "e.codcli FROM encventa e INNER JOIN renventa r ON r.tipo_doc = e.tipo_doc AND r.numero = "
                                 "e.numero WHERE r.codart = ?) ORDER BY c.razonsocial")
                      .arg(clave),
                  {txtCodigo->text()});
}

bool FrmArt::tomar_documento_historial(bool ventas, int fila, bool con_socio)
{
    Hoja& h = ventas ? *hoja_ventas_ : *hoja_compras_;
    if (fila < 1 || h.tipo(1, fila) != TipoCelda::Fecha)
        return false;
    const QString doc = h.texto(2, fila);
    Traspaso& t = traspaso();
    t.documento_tipo = doc.left(2);
    t.documento_numero = doc.mid(3);
    if (!ventas || con_socio)
        t.documento_proveedor = h.texto(8, fila);
    return true;
}

void FrmArt::menu_historial(bool ventas, const QPoint& en_vista)
{
    VistaHoja* v = ventas ? fpReporte2 : fpReporte;
    if (!v->currentIndex().isValid() || !tomar_documento_historial(ventas, v->currentIndex().row() + 1, true))
        return;
    contexto_menu().modo_consulta = ventas ? -1 : 0;
    // Across, the pointer's position within the grid counted from the form's left; down, the
    // grid's top plus the pointer's position within the grid plus 500 twips (33 pixels).
    const QPoint en_grilla = v->viewport()->mapTo(v, en_vista);
    mn_00->popup(mapToGlobal(QPoint(en_grilla.x(), v->y() + en_grilla.y() + 33)));
}

void FrmArt::abrir_documento_historial(bool ventas, int fila)
{
    traspaso().auditoria_accion = QStringLiteral("Visualizó");
    if (!tomar_documento_historial(ventas, fila))
        return;
    Traspaso& t = traspaso();
    registrar_auditoria(QStringLiteral("Visualizó ") +
                            (ventas ? QStringLiteral("el documento de venta ") : QStringLiteral("el documento de compra ")) +
                            t.documento_tipo + QLatin1Char(' ') + t.documento_numero +
                            QLatin1Char(' ') + (ventas ? hoja_ventas_->texto(2, fila) : t.documento_proveedor),
                        this);
    // The saved document is loaded, not lines or a pre-invoice handed over by an earlier opener.
    if (ventas) {
        t.reporte_desde_grid = true;
        t.reporte_origen = false;
        t.reporte_modo = 0;
    } else {
        t.renglones_documento.assign(1, RenglonDocumento{});
    }
    t.documento_mov = clase_tipo_documento(t.documento_tipo);
    abrir_modal(ventas ? QStringLiteral("FrmVentas") : QStringLiteral("FrmCompras"));
}

// ------------------------------------------------------------------ side actions

void FrmArt::busqueda_rapida()
{
    ListaC->clear();
    try {
        for (const ArticuloRapido& a : buscar_articulos_rapido(txtDescrip->text()))
            ListaC->addTopLevelItem(new QTreeWidgetItem({a.descripcion, a.codigo}));
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
}

void FrmArt::elegir_foto()
{
    ruta_foto_.clear();
    const QString ruta = ui().abrir_archivo(QStringLiteral("Imagen"), QString(), QStringLiteral("Imágenes (*.bmp *.JPEG *.JPG *.jpg *.jpeg)"));
    ruta_foto_ = ruta;
    if (ruta.isEmpty())
        return;
    QPixmap p;
    if (!p.load(ruta)) {
        mostrar_advertencia(QString(), QStringLiteral("No se pudo cargar la imagen ") + ruta);
        return;
    }
    pFoto->setPixmap(p);
}

void FrmArt::borrar_foto()
{
    pFoto->clear();
    try {
        borrar_foto_articulo(txtCodigo->text(), txtDes->text());
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
        return;
    }
    ruta_foto_.clear();
}

void FrmArt::importar()
{
    if (!puede_modificar_articulos()) {
        mostrar_advertencia(kSinPermisoAccion);
        return;
    }
    ui().mensaje(TipoMensaje::Informacion, sesion().titulo_informacion,
                 QStringLiteral("El archivo a migrar debe tener lo siguiente:\r\n") +
                     campos_importacion_articulos().join(QStringLiteral("\r\n")));
    if (ui().pregunta(sesion().titulo_decision, QStringLiteral("¿Desea cargar los Artículos?")) != Respuesta::Si)
        return;
    const QString ruta = ui().abrir_archivo(QStringLiteral("Abrir"), traspaso().ruta_archivo,
                                            QStringLiteral("Archivos de texto (*.txt *.csv);;Todos (*)"));
    if (ruta.isEmpty()) {
        mostrar_advertencia(QStringLiteral("No seleccionó ningún archivo"));
        return;
    }
    traspaso().ruta_archivo = ruta;
    const bool titulo = ui().pregunta(sesion().titulo_decision, QStringLiteral("¿El archivo tiene título?")) == Respuesta::Si;
    const bool borrar = ui().pregunta(sesion().titulo_decision, QStringLiteral("¿Confirma eliminar los artículos?")) == Respuesta::Si;
    const ResultadoImportacionArticulos r = importar_articulos(ruta, titulo, borrar);
    if (!r.ok) {
        mostrar_advertencia(r.error);
        return;
    }
    ui().mensaje(TipoMensaje::Informacion, sesion().titulo_informacion, QStringLiteral("Proceso Realizado con Éxito!!"));
}

void FrmArt::copiar_cuentas_tipo_articulo()
{
    try {
        Recordset rs;
        rs.abrir(QStringLiteral("SELECT cc_venta, cc_compra FROM tipoart WHERE codigo = ?"), {clave_combo(cmbGru, 20)});
        if (rs.eof())
            return;
        if (txtccVenta->text().trimmed().isEmpty())
            txtccVenta->setText(rs.texto(QStringLiteral("cc_venta")));
        if (txtccCompra->text().trimmed().isEmpty())
            txtccCompra->setText(rs.texto(QStringLiteral("cc_compra")));
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
}

void FrmArt::buscar_cuenta(QLineEdit* c)
{
    const QString codigo = buscar_en_catalogo(0, c->text());
    if (!codigo.isEmpty())
        c->setText(codigo);
}

// ------------------------------------------------------------------ keys and focus

bool FrmArt::eventFilter(QObject* objeto, QEvent* evento)
{
    if ((evento->type() == QEvent::MouseButtonPress || evento->type() == QEvent::MouseButtonRelease ||
         evento->type() == QEvent::MouseButtonDblClick) &&
        static_cast<QMouseEvent*>(evento)->button() == Qt::RightButton &&
        (objeto == fpReporte->viewport() || objeto == fpReporte2->viewport())) {
        if (evento->type() == QEvent::MouseButtonPress)
            menu_historial(objeto == fpReporte2->viewport(), static_cast<QMouseEvent*>(evento)->position().toPoint());
        return true;
    }
    if (evento->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(evento);
        if (k->key() == Qt::Key_Delete) {
            if (objeto == Lista)
                quitar_componente();
            else if (objeto == ListaDer)
                quitar_derivado();
            else if (objeto == ListPrecio)
                quitar_rango();
            if (objeto == Lista || objeto == ListaDer || objeto == ListPrecio)
                return true;
        }
        const bool enter = k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter;
        if ((enter || k->key() == Qt::Key_F4)) {
            for (QLineEdit* c : {txtccCompra, txtccVenta, txtccDif, txtCvta, txtccDev})
                if (objeto == c) {
                    buscar_cuenta(c);
                    return true;
                }
            if (objeto == txtCodArt || objeto == txtCodDer) {
                auto* c = static_cast<QLineEdit*>(objeto);
                busqueda_terminada = false;
                c->setText(buscar_en_catalogo(1, c->text()));
                busqueda_terminada = true;
                // The focus passes through the code box on to the description: the box is left,
                // and the code is looked up.
                QLineEdit* descripcion = objeto == txtCodArt ? txtdescArt : txtDesDer;
                if (objeto == txtCodDer)
                    describir_derivado();
                c->setFocus();
                descripcion->setFocus();
                if (objeto == txtCodArt)
                    buscar_componente();
                return true;
            }
        }
        // Price 1 takes the digits, "," , "." and Backspace of the characters typed; any other
        // character (letters, and the control characters of Ctrl+V, Ctrl+X and the like) is
        // discarded. Keys that type nothing (arrows, Delete) and the form's own keys pass.
        if (objeto == txtPre && !k->text().isEmpty()) {
            const QChar ch = k->text().at(0);
            const bool propia_del_formulario = k->key() == Qt::Key_Tab || k->key() == Qt::Key_Backtab || enter ||
                                               k->key() == Qt::Key_Escape || k->key() == Qt::Key_Delete;
            if (!propia_del_formulario &&
                !(ch.isDigit() || ch == QLatin1Char(',') || ch == QLatin1Char('.') || k->key() == Qt::Key_Backspace))
                return true;
        }
        if ((objeto == txtCap || objeto == txtBot || objeto == txtGl) && k->text() == QLatin1String(".")) {
            static_cast<QLineEdit*>(objeto)->insert(QStringLiteral(","));
            return true;
        }
    }
    return QDialog::eventFilter(objeto, evento);
}

void FrmArt::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QDialog::keyPressEvent(e);
}

}  // namespace morvel
