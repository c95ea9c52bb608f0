#include "logistics/frm_np.h"

#include "core/ajustes_empresa.h"
#include "core/db/conexion.h"
#include "core/db/recordset.h"
#include "core/entorno.h"
#include "core/hoja/hoja.h"
#include "core/hoja/hoja_vista.h"
#include "core/negocio/nomina.h"
#include "core/negocio/terceros.h"
#include "core/numeros.h"
#include "core/permisos.h"
#include "core/rutinas/reportes.h"
#include "core/sesion.h"
#include "core/traspaso.h"
#include "core/traspaso_logistica.h"
#include "core/ui/estilo.h"
#include "core/ui/formularios.h"
#include "core/ui/interfaz.h"
#include "inventory/almacenes.h"
#include "logistics/logistica.h"

#include <QCheckBox>
#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QPainter>
#include <QPrinter>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

namespace morvel {

namespace {

const QColor kPlata(192, 192, 192);
const QColor kLuz3D(227, 227, 227);
const QString kLinea29 = QString(29, QLatin1Char('_'));

void texto(Hoja& h, int c, int f, const QString& t, bool negrita = false, double tamano = 8.4, const QString& fuente = QStringLiteral("Arial")) {
    h.escribir_texto(c, f, t);
    h.modificar_estilo(c, f, [&](EstiloCelda& e) {
        e.negrita = negrita;
        e.tamano = tamano;
        e.fuente = fuente;
    });
}

void centrado(Hoja& h, int c, int f, int columnas, const QString& t) {
    h.escribir_texto(c, f, t);
    if (columnas > 1) h.unir(c, f, columnas, 1);
    h.modificar_estilo(c, f, [](EstiloCelda& e) { e.alineacion_h = AlineacionH::Centro; });
}

void multilinea(Hoja& h, int c, int f, int columnas, const QString& t, double extra) {
    h.escribir_texto(c, f, t.left(2000));
    h.unir(c, f, columnas, 1);
    h.modificar_estilo(c, f, [](EstiloCelda& e) { e.ajustar = true; });
    double ancho = 0;
    for (int i = c; i < c + columnas; ++i) ancho += h.ancho_columna(i);
    const int lineas = std::max(1, int(t.size() / std::max(1.0, ancho)) + 1);
    h.set_alto_fila(f, Hoja::alto_predeterminado * lineas + extra);
}

const QString kSans = QStringLiteral("MS Sans Serif");

// The reduced sheet's own cell font.
void texto_reducido(Hoja& h, int c, int f, const QString& t, bool negrita = false) { texto(h, c, f, t, negrita, 7.8, kSans); }

// Cells no step gave a font take the sheet's: Arial 8.4 on the long sheet, MS Sans Serif 7.8 on
// the reduced one.
void fuente_base(Hoja& h, const QString& fuente, double tamano) {
    const EstiloCelda nada;
    for (int f = 1; f <= h.filas(); ++f)
        for (int c = 1; c <= h.columnas(); ++c) {
            const EstiloCelda& e = h.estilo(c, f);
            if (e.fuente == nada.fuente && e.tamano == nada.tamano)
                h.modificar_estilo(c, f, [&](EstiloCelda& x) {
                    x.fuente = fuente;
                    x.tamano = tamano;
                });
        }
}

QString texto_movimiento(int tipo_mov) { return tipo_mov > 0 ? QStringLiteral("Entrada") : QStringLiteral("Salida"); }

}  // namespace

FrmNP::FrmNP(QWidget* padre)
    : QDialog(padre), larga_(std::make_unique<Hoja>()), reducida_(std::make_unique<Hoja>()) {
    setObjectName(QStringLiteral("FrmNP"));
    setWindowTitle(QStringLiteral("Pedidos a Almacén"));
    fpReporte = new VistaHoja(*larga_, this);
    fpReporte->setObjectName(QStringLiteral("fpReporte"));
    frmImprimir = new QFrame(this);
    frmImprimir->setObjectName(QStringLiteral("frmImprimir"));
    fpImprimir = new VistaHoja(*reducida_, frmImprimir);
    fpImprimir->setObjectName(QStringLiteral("fpImprimir"));
    (new QVBoxLayout(frmImprimir))->addWidget(fpImprimir);
    auto casilla = [this](const char* nombre, const QString& t) {
        auto* c = new QCheckBox(t, this);
        c->setObjectName(QString::fromLatin1(nombre));
        return c;
    };
    chkPrincipal = casilla("chkPrincipal", QStringLiteral("Productos Principales"));
    chkCopia = casilla("chkCopia", QStringLiteral("Copiar Formato"));
    chkReducido = casilla("chkReducido", QStringLiteral("Formato Reducido"));
    auto boton = [this](const char* nombre, const QString& t) {
        auto* b = new QPushButton(t, this);
        b->setObjectName(QString::fromLatin1(nombre));
        return b;
    };
    cmdAvanzado = boton("cmdAvanzado", QStringLiteral("Avanzado"));
    cmdImprimir = boton("cmdImprimir", QStringLiteral("Imprimir"));
    cmdSalir = boton("cmdSalir", QStringLiteral("Salir"));
    auto* capa = new QVBoxLayout(this);
    capa->addWidget(fpReporte, 1);
    capa->addWidget(frmImprimir, 1);
    auto* tira = new QHBoxLayout;
    for (QWidget* w : {static_cast<QWidget*>(chkPrincipal), static_cast<QWidget*>(chkCopia), static_cast<QWidget*>(chkReducido)})
        tira->addWidget(w);
    tira->addStretch();
    for (QWidget* w : {cmdAvanzado, cmdImprimir, cmdSalir}) tira->addWidget(w);
    capa->addLayout(tira);

    connect(chkReducido, &QCheckBox::clicked, this, &FrmNP::formato_reducido);
    connect(chkPrincipal, &QCheckBox::clicked, this, &FrmNP::cargar);
    connect(chkCopia, &QCheckBox::clicked, this, [this](bool marcada) {
        if (marcada) copiar_formato();
    });
    connect(cmdAvanzado, &QPushButton::clicked, this, &FrmNP::avanzado);
    connect(cmdImprimir, &QPushButton::clicked, this, &FrmNP::imprimir);
    connect(cmdSalir, &QPushButton::clicked, this, &QDialog::reject);
    cargar();
}

FrmNP::~FrmNP() = default;

void FrmNP::changeEvent(QEvent* e) {
    QDialog::changeEvent(e);
    if (e->type() == QEvent::ActivationChange && isActiveWindow()) {
        margenes_impresion().izquierdo = 100;
        margenes_impresion().derecho = 100;
    }
}

void FrmNP::cargar() {
    aplicar_estilo_formulario(this);
    registrar_auditoria(QStringLiteral("Entro ") + windowTitle(), this);
    chkReducido->setChecked(leer_ajuste(QStringLiteral("Corvina"), QStringLiteral("RepNP"), QStringLiteral("nota"), QStringLiteral("0"))
                                .toString() == QLatin1String("1"));
    fpReporte->setVisible(!chkReducido->isChecked());
    frmImprimir->setVisible(chkReducido->isChecked());
    cargar_datos();
}

void FrmNP::preparar_hojas() {
    Hoja& l = *larga_;
    l.limpiar();
    l.set_columnas(10);
    l.set_filas(14);
    const double anchos[] = {15.58, 6.7, Hoja::ancho_predeterminado, Hoja::ancho_predeterminado, Hoja::ancho_predeterminado,
                             7.7, 16, 8.58, 10.33};
    for (int c = 1; c <= 9; ++c) l.set_ancho_columna(c, anchos[c - 1]);
    texto(l, 1, 6, QStringLiteral("Movimientos de Inventario"), true, 12);
    l.unir(1, 6, 6, 1);
    texto(l, 7, 6, QStringLiteral("PEDIDO ALMACÉN"), true, 12);
    l.unir(7, 6, 3, 1);
    l.modificar_estilo(Rango{1, 6, 9, 6}, [](EstiloCelda& e) { e.alineacion_h = AlineacionH::Centro; });
    const char* etiquetas[] = {"Almacén", "Solicitante", "Transporte", "Vehículo", "Entrega", "Teléfonos"};
    for (int f = 7; f <= 12; ++f) {
        texto(l, 1, f, QString::fromUtf8(etiquetas[f - 7]), true);
        if (f != 11 && f != 12) l.unir(2, f, 6, 1);
    }
    const char* derecha[] = {"Número", "Fecha", "Movimiento", "Documento"};
    for (int f = 7; f <= 10; ++f) texto(l, 8, f, QString::fromUtf8(derecha[f - 7]), true);
    l.unir(2, 12, 4, 1);
    texto(l, 6, 12, QStringLiteral("Pedido"), true);
    l.unir(1, 13, 9, 1);
    texto(l, 1, 14, QStringLiteral("Código"), true);
    texto(l, 2, 14, QStringLiteral("Descripción"), true);
    l.unir(2, 14, 6, 1);
    texto(l, 8, 14, QStringLiteral("Cantidad"), true);
    l.unir(8, 14, 2, 1);
    l.modificar_estilo(8, 14, [](EstiloCelda& e) { e.alineacion_h = AlineacionH::Derecha; });
    l.modificar_estilo(Rango{1, 7, 9, 12}, [](EstiloCelda& e) { e.color_fondo = kPlata; });
    l.set_bordes(Rango{1, 7, 9, 12}, EstiloBorde::Fino, true, QColor(Qt::white));
    l.modificar_estilo(Rango{1, 14, 9, 14}, [](EstiloCelda& e) { e.color_fondo = kPlata; });

    Hoja& r = *reducida_;
    r.limpiar();
    r.set_columnas(5);
    r.set_filas(12);
    r.set_ancho_columna(1, 8.3);
    texto(r, 1, 2, QStringLiteral("PEDIDO ALMACÉN"), true, 10.2, QStringLiteral("MS Sans Serif"));
    centrado(r, 1, 2, 5, r.texto(1, 2));
    const char* reducidas[] = {"Número", "Fecha", "Documento", "Solicitante", "Transporte", "Vehículo", "Entrega"};
    for (int f = 4; f <= 10; ++f) texto(r, 1, f, QString::fromUtf8(reducidas[f - 4]), false, 9);
    texto(r, 1, 12, QStringLiteral("CÓDIGO"), false, 9);
    texto(r, 2, 12, QStringLiteral("DESCRIPCIÓN"), false, 9);
    texto(r, 5, 12, QStringLiteral("CANTIDAD"), false, 9);
    r.modificar_estilo(5, 12, [](EstiloCelda& e) { e.alineacion_h = AlineacionH::Derecha; });
    fila_larga_ = 14;
    fila_reducida_ = 12;
    productos_ = 0;
}

void FrmNP::encabezado_ticket() {
    lineas_encabezado_ = nueva_lista_impresion();
    agregar_linea_impresion(lineas_encabezado_, QString(), QStringLiteral("PEDIDO ALMACÉN"));
    if (numero_.isEmpty()) return;
    agregar_linea_impresion(lineas_encabezado_, QStringLiteral("Número"), numero_);
    agregar_linea_impresion(lineas_encabezado_, QStringLiteral("Fecha"), fecha_);
    agregar_linea_impresion(lineas_encabezado_, QStringLiteral("Documento"), direccion_texto_);
    for (const QString& s : solicitantes_) agregar_linea_impresion(lineas_encabezado_, QStringLiteral("Solicitante"), s);
    if (!chofer_.isEmpty()) agregar_linea_impresion(lineas_encabezado_, QStringLiteral("Chofer"), chofer_);
    if (!vehiculo_.isEmpty()) agregar_linea_impresion(lineas_encabezado_, QStringLiteral("Vehículo"), vehiculo_);
    agregar_linea_impresion(lineas_encabezado_, QStringLiteral("Envío"), envio_);
    agregar_linea_impresion(lineas_encabezado_, QString(), traspaso_logistica().despacho_comentario);
}

void FrmNP::cargar_datos() {
    preparar_hojas();
    lineas_detalle_ = nueva_lista_impresion();
    agregar_linea_impresion(lineas_detalle_, QStringLiteral("PRODUCTO"), QStringLiteral("CANTIDAD"));
    numero_.clear();
    solicitantes_.clear();
    chofer_.clear();
    vehiculo_.clear();
    Traspaso& t = traspaso();
    TraspasoLogistica& tl = traspaso_logistica();
    Hoja& l = *larga_;
    Hoja& r = *reducida_;
    double total = 0;
    bool fallo = false;
    Recordset rs;
    try {
        rs.abrir(QStringLiteral("SELECT * FROM enc_mov_inv WHERE mi_id = ? AND mi_cod_alm = ?"),
                 {t.movimiento_inventario_id, t.almacen_actual});
        if (!rs.eof()) {
            t.despacho_dato1 = rs.texto(QStringLiteral("mi_ced_cho"));
            t.despacho_dato2 = rs.texto(QStringLiteral("mi_nom_cho"));
            t.despacho_dato3 = rs.texto(QStringLiteral("mi_pla_cho"));
            t.despacho_dato4 = rs.texto(QStringLiteral("mi_veh_cho"));
            const QString comentario = rs.texto(QStringLiteral("mi_comentario"));
            tl.despacho_comentario =
                comentario.trimmed() == QLatin1String("Proceso Registrado desde ventas") ? QString() : comentario;
            tl.despacho_tipo_pedido = rs.entero(QStringLiteral("mi_tipo_ped"));
            // The order's own transport company: a pre-dispatch starts from it, never from another order's.
            tl.despacho_transporte = rs.texto(QStringLiteral("mi_cod_trans"));

            numero_ = rs.texto(QStringLiteral("mi_id"));
            const QDate fecha = rs.fecha(QStringLiteral("mi_fecha"));
            fecha_ = fecha.toString(QStringLiteral("dd/MM/yyyy"));
            direccion_texto_ = texto_movimiento(rs.entero(QStringLiteral("mi_tipo_mov")));
            texto(l, 2, 7, buscar_descripcion_almacen(rs.entero(QStringLiteral("mi_cod_alm"))));
            if (!rs.nulo(QStringLiteral("mi_id_trab")))
                solicitantes_.append(describir_trabajador(rs.entero(QStringLiteral("mi_id_trab"))));
            if (!rs.nulo(QStringLiteral("mi_id_tipo")) && !rs.nulo(QStringLiteral("mi_cod_cliente")))
                solicitantes_.append(razon_social_cliente(rs.texto(QStringLiteral("mi_id_tipo")), rs.texto(QStringLiteral("mi_cod_cliente"))));
            if (!rs.nulo(QStringLiteral("mi_cod_prov")))
                solicitantes_.append(buscar_razon_social_proveedor(rs.texto(QStringLiteral("mi_cod_prov"))));
            for (const QString& s : solicitantes_) {
                texto(l, 2, 8, s);
                texto(r, 2, 7, s, false, 9);
            }
            texto(l, 9, 7, numero_);
            texto(r, 2, 4, numero_, false, 9);
            l.escribir_fecha(9, 8, fecha);
            r.escribir_fecha(2, 5, fecha);
            r.modificar_estilo(2, 5, [](EstiloCelda& x) { x.tamano = 9; });
            texto(l, 9, 9, direccion_texto_);
            texto(r, 2, 6, direccion_texto_, false, 9);
            envio_ = rs.texto(QStringLiteral("mi_dir")).trimmed();
            multilinea(l, 2, 11, 6, envio_, 2);
            multilinea(r, 2, 10, 4, envio_, 1);
            texto(l, 2, 12, rs.texto(QStringLiteral("mi_tel")));
            texto(l, 7, 12, texto_tipo_pedido(tl.despacho_tipo_pedido));
            const QString tipo_doc = rs.texto(QStringLiteral("mi_tipo_doc"));
            if (!tipo_doc.isEmpty()) {
                if (!rs.nulo(QStringLiteral("mi_nro_fc")))
                    texto(l, 9, 10, tipo_doc + QLatin1Char(' ') + rs.texto(QStringLiteral("mi_nro_fc")));
                else if (!rs.nulo(QStringLiteral("mi_nro_fv")))
                    texto(l, 9, 10, tipo_doc + QLatin1Char(' ') + rs.texto(QStringLiteral("mi_nro_fv")));
            }
            texto(l, 1, 13, tl.despacho_comentario);
            texto_reducido(r, 2, 11, tl.despacho_comentario);
            if (!t.despacho_dato1.isEmpty() && !t.despacho_dato2.isEmpty())
                chofer_ = t.despacho_dato1 + QLatin1Char(' ') + t.despacho_dato2;
            else if (!rs.nulo(QStringLiteral("mi_id_chofer")))
                chofer_ = cargar_trabajador_actual(rs.entero(QStringLiteral("mi_id_chofer")));
            if (!chofer_.isEmpty()) {
                texto(l, 2, 9, chofer_);
                texto_reducido(r, 2, 8, chofer_);
            }
            if (!t.despacho_dato3.isEmpty() && !t.despacho_dato4.isEmpty())
                vehiculo_ = t.despacho_dato3 + QLatin1Char(' ') + t.despacho_dato4;
            else if (!rs.nulo(QStringLiteral("mi_veh")))
                vehiculo_ = buscar_placa_vehiculo(rs.entero(QStringLiteral("mi_veh")));
            if (!vehiculo_.isEmpty()) {
                texto(l, 2, 10, vehiculo_);
                texto_reducido(r, 2, 9, vehiculo_);
            }
            preparar_encabezado_reporte(l, empresa().empresa_telefonos, 1, false, 0, 0, 0, 0, false, 2);
        }
        rs.cerrar();
        encabezado_ticket();
        QString sql = QStringLiteral("SELECT d.mid_cod_art, d.mid_desc_art, d.mid_cantidad FROM det_mov_inv d "
                                     "JOIN articulos a ON d.mid_cod_art = a.codigo WHERE d.mid_id_mov = ? AND d.mid_cod_alm = ? "
                                     "AND d.mid_tipo_mov = -1");
        if (chkPrincipal->isChecked())
            sql += QStringLiteral(" AND a.codigo NOT IN (SELECT cod_det FROM sub_articulos WHERE cod_det IS NOT NULL)");
        rs.abrir(sql, {t.movimiento_inventario_id, t.almacen_actual});
        for (; !rs.eof(); rs.siguiente()) {
            const double cantidad = rs.doble(QStringLiteral("mid_cantidad"));
            total += cantidad;
            detalle_reporte(rs.texto(QStringLiteral("mid_cod_art")), rs.texto(QStringLiteral("mid_desc_art")), cantidad);
        }
        rs.cerrar();
    } catch (const ErrorBD& e) {
        cerrar_recordset(rs);
        if (lineas_encabezado_.empty()) encabezado_ticket();
        mostrar_advertencia(QString(), e.mensaje());
        fallo = true;
    }
    // a failed load stops there: what it wrote stays, without totals, signatures or lock
    if (!fallo) pie_reporte(total);
    fuente_base(l, QStringLiteral("Arial"), 8.4);
    fuente_base(r, kSans, 7.8);
    if (!fallo) bloquear_hoja_reporte(l);
    fpReporte->aplicar_estructura();
    fpImprimir->aplicar_estructura();
}

void FrmNP::detalle_reporte(const QString& codigo, const QString& descripcion, double cantidad) {
    const QString cantidad_texto = formatear_numero(cantidad, empresa().formato_numero);
    Hoja& l = *larga_;
    const int f = ++fila_larga_;
    l.set_filas(std::max(l.filas(), f));
    texto(l, 1, f, codigo);
    texto(l, 2, f, descripcion);
    l.unir(2, f, 7, 1);
    l.escribir_numero(9, f, cantidad);
    l.set_formato(9, f, formato_hoja_mascara(empresa().formato_numero));
    for (int c = 1; c <= 9; ++c) l.modificar_estilo(c, f, [](EstiloCelda& e) { e.abajo = Borde{EstiloBorde::Fino, QColor(Qt::black)}; });
    Hoja& r = *reducida_;
    const int g = ++fila_reducida_;
    r.set_filas(std::max(r.filas(), g));
    texto(r, 1, g, codigo, false, 7.8, QStringLiteral("MS Sans Serif"));
    multilinea(r, 2, g, 3, descripcion, 1);
    r.escribir_numero(5, g, cantidad);
    r.set_formato(5, g, formato_hoja_mascara(empresa().formato_numero));
    const QString linea = codigo + QStringLiteral(" | ") + descripcion;
    agregar_linea_impresion(lineas_detalle_, linea.left(40), cantidad_texto);
    if (linea.size() > 40) agregar_linea_impresion(lineas_detalle_, linea.mid(40), QString());
    ++productos_;
}

void FrmNP::pie_reporte(double total) {
    const QString mascara = formato_hoja_mascara(empresa().formato_numero);
    Hoja& l = *larga_;
    const int t = 17 + productos_;
    l.set_filas(t + 13);
    texto(l, 7, t, QStringLiteral("Totales"), true);
    l.escribir_numero(9, t, total);
    l.set_formato(9, t, mascara);
    for (int c : {7, 9})
        l.modificar_estilo(c, t, [](EstiloCelda& e) {
            e.negrita = true;
            e.color_fondo = kLuz3D;
        });
    const QColor gris(128, 128, 128);
    for (int c = 1; c <= 9; ++c) {
        l.modificar_estilo(c, 11, [&](EstiloCelda& e) { e.arriba = Borde{EstiloBorde::Fino, gris}; });
        l.modificar_estilo(c, t - 1, [&](EstiloCelda& e) { e.abajo = Borde{EstiloBorde::Fino, gris}; });
    }
    for (int f = 11; f <= t - 1; ++f) {
        l.modificar_estilo(1, f, [&](EstiloCelda& e) { e.izquierda = Borde{EstiloBorde::Fino, gris}; });
        l.modificar_estilo(9, f, [&](EstiloCelda& e) { e.derecha = Borde{EstiloBorde::Fino, gris}; });
    }
    for (int c : {1, 5, 8}) centrado(l, c, t + 4, 2, kLinea29);
    centrado(l, 1, t + 5, 2, QStringLiteral("APROBADO POR"));
    centrado(l, 5, t + 5, 2, QStringLiteral("FIRMA"));
    centrado(l, 8, t + 5, 2, QStringLiteral("DESPACHADO POR"));
    centrado(l, 5, t + 7, 2, kLinea29);
    centrado(l, 5, t + 8, 2, QStringLiteral("NOMBRE Y APELLIDO"));
    centrado(l, 5, t + 10, 2, kLinea29);
    centrado(l, 8, t + 10, 2, kLinea29);
    centrado(l, 5, t + 11, 2, QStringLiteral("C.I."));
    centrado(l, 8, t + 11, 2, QStringLiteral("ALMACENISTA"));
    centrado(l, 5, t + 13, 2, QStringLiteral("BULTOS:") + QString(25, QLatin1Char('_')));

    Hoja& r = *reducida_;
    const int u = 13 + productos_;
    r.set_filas(u + 10);
    texto_reducido(r, 4, u, QStringLiteral("Totales"), true);
    r.escribir_numero(5, u, total);
    r.set_formato(5, u, mascara);
    for (int c : {4, 5})
        r.modificar_estilo(c, u, [](EstiloCelda& e) {
            e.negrita = true;
            e.color_fondo = kLuz3D;
        });
    centrado(r, 1, u + 2, 2, QStringLiteral("APROBADO POR"));
    centrado(r, 4, u + 2, 2, QStringLiteral("DESPACHADO POR"));
    centrado(r, 1, u + 4, 2, kLinea29);
    centrado(r, 4, u + 4, 2, kLinea29);
    centrado(r, 2, u + 6, 3, QStringLiteral("FIRMA SOLICITANTE"));
    centrado(r, 2, u + 8, 3, QString(38, QLatin1Char('_')));
    centrado(r, 1, u + 10, 2, QStringLiteral("."));
}

void FrmNP::avanzado() {
    Traspaso& t = traspaso();
    TraspasoLogistica& tl = traspaso_logistica();
    QWidget* dialogo = formulario(QStringLiteral("FrmChoPD"));
    if (!dialogo) {
        mostrar_formulario_por_nombre(QStringLiteral("FrmChoPD"));
        return;
    }
    bool aceptado = false;
    if (auto* d = qobject_cast<QDialog*>(dialogo)) {
        const auto conexion_aceptar = connect(d, &QDialog::accepted, this, [&aceptado] { aceptado = true; });
        QPointer<QDialog> vivo(d);
        mostrar_formulario_modal(d);
        if (vivo) disconnect(conexion_aceptar);
    }
    // Only an accepted pre-dispatch is stored.
    if (!aceptado) return;
    try {
        guardar_predespacho(t.movimiento_inventario_id, t.almacen_actual);
    } catch (const RechazoLogistica& e) {
        mostrar_advertencia(e.mensaje());
        return;
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
        return;
    }
    QString transporte;
    try {
        transporte = tl.despacho_transporte + QLatin1Char(' ') +
                     (tl.despacho_transporte.isEmpty() ? QString() : buscar_razon_social_proveedor(tl.despacho_transporte));
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
    Hoja& l = *larga_;
    Hoja& r = *reducida_;
    texto(l, 2, 9, transporte);
    l.borrar(2, 10);
    texto(l, 1, 13, tl.despacho_comentario);
    texto(l, 7, 12, texto_tipo_pedido(tl.despacho_tipo_pedido));
    texto_reducido(r, 2, 8, transporte);
    r.borrar(2, 9);
    texto_reducido(r, 2, 11, tl.despacho_comentario);
    // The ticket follows the pre-dispatch too.
    chofer_ = !t.despacho_dato1.isEmpty() && !t.despacho_dato2.isEmpty() ? t.despacho_dato1 + QLatin1Char(' ') + t.despacho_dato2
                                                                         : QString();
    vehiculo_ = !t.despacho_dato3.isEmpty() && !t.despacho_dato4.isEmpty() ? t.despacho_dato3 + QLatin1Char(' ') + t.despacho_dato4
                                                                           : QString();
    encabezado_ticket();
}

void FrmNP::imprimir() {
    if (!chkReducido->isChecked()) {
        preparar_impresion_hoja(*larga_);
        empresa().pie_con_fecha_usuario = sesion().dialecto_verdadero;
        mostrar_formulario_por_nombre(QStringLiteral("FrmVistaPrevia"));
        return;
    }
    configurar_impresora_documento(this);
    if (traspaso().modo_impresion == 1) return;
    QPainter p;
    if (!p.begin(&impresora_actual())) {
        mostrar_advertencia(QStringLiteral("No se pudo imprimir el pedido"));
        return;
    }
    imprimir_pedido_almacen(p, lineas_encabezado_, lineas_detalle_);
    p.end();
}

void FrmNP::formato_reducido() {
    fpReporte->setVisible(false);
    frmImprimir->setVisible(false);
    guardar_ajuste(QStringLiteral("Corvina"), QStringLiteral("RepNP"), QStringLiteral("nota"),
                   chkReducido->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
    (chkReducido->isChecked() ? static_cast<QWidget*>(frmImprimir) : static_cast<QWidget*>(fpReporte))->setVisible(true);
}

void FrmNP::copiar_formato() {
    Hoja& l = *larga_;
    const int filas = l.filas(), columnas = l.columnas();
    l.set_filas(filas * 2);
    const std::vector<Rango> uniones = l.uniones();
    for (int f = 1; f <= filas; ++f) {
        if (l.alto_fila_fijado(f)) l.set_alto_fila(f + filas, l.alto_fila(f));
        for (int c = 1; c <= columnas; ++c) {
            l.escribir(c, f + filas, l.dato(c, f));
            l.set_estilo(c, f + filas, l.estilo(c, f));
        }
    }
    for (const Rango& u : uniones)
        if (u.fila1 <= filas) l.unir(u.columna1, u.fila1 + filas, u.columna2 - u.columna1 + 1, u.fila2 - u.fila1 + 1);
    fpReporte->aplicar_estructura();
}

}  // namespace morvel
