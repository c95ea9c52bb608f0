#include "masters/frm_art.h"

#include "masters/frm_art_valores.h"
#include "core/ui/clave_supervisor.h"
#include "core/db/conexion.h"
#include "core/db/recordset.h"
#include "core/entorno.h"
#include "core/hoja/hoja.h"
#include "core/numeros.h"
#include "core/rutinas/empresa_cierres.h"
#include "core/rutinas/fotos.h"
#include "core/rutinas/listas.h"
#include "core/sesion.h"
#include "core/traspaso.h"
#include "core/ui/interfaz.h"
#include "core/ui/pasos_carga.h"
#include "core/valores.h"
#include "inventory/almacenes.h"
#include "inventory/existencia_fecha.h"
#include "core/db/procedimientos.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTableWidget>
#include <QTreeWidget>

namespace morvel {

using namespace frm_art_valores;

// ------------------------------------------------------------------ fillers

void FrmArt::cargar_combos_articulo()
{
    cargar_combo(QStringLiteral("(Seleccione)"), cmbGru, QStringLiteral("SELECT codigo, descripcion FROM tipoart ORDER BY descripcion"));
    cargar_combo(QStringLiteral("(Seleccione)"), cmbPres, QStringLiteral("SELECT pre_id, pre_des FROM presentacion ORDER BY pre_des"));
    cargar_combo(QStringLiteral("(Seleccione)"), cmbUnidad, QStringLiteral("SELECT uni_id, uni_des FROM unidad ORDER BY uni_des"));
    cargar_combo(QStringLiteral("(Seleccione)"), cmbMedida, QStringLiteral("SELECT uni_id, uni_des FROM unidad ORDER BY uni_des"));
}

void FrmArt::cargar_clasificacion()
{
    cargar_combo(QStringLiteral("(Seleccione)"), cmbClas,
                 QStringLiteral("SELECT cla_id, cla_des FROM clasificacion WHERE cla_cod = 3 ORDER BY cla_des"));
}

void FrmArt::cargar_clasificacion_asociada()
{
    cargar_combo(QStringLiteral("(Seleccione)"), cmbClas2,
                 QStringLiteral("SELECT cla_id, cla_des FROM clasificacion WHERE cla_cod = 4 ORDER BY cla_des"));
}

void FrmArt::cargar_unidades_derivado()
{
    CmbUniDer->clear();
    CmbUniDer->addItem(QStringLiteral("(Seleccione)"), 0);
    try {
        Recordset rs;
        rs.abrir(QStringLiteral("SELECT uni_id, uni_des AS nombre FROM unidad"));
        for (; !rs.eof(); rs.siguiente())
            CmbUniDer->addItem(rs.texto(QStringLiteral("nombre")), rs.entero(QStringLiteral("uni_id")));
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
    CmbUniDer->setCurrentIndex(0);
}

void FrmArt::cargar_niveles_recalculo()
{
    cmbRecalculo->clear();
    cmbRecalculo->addItem(QStringLiteral("(Seleccione)"), 0);
    try {
        for (const NivelRecalculo& n : trae_recalculo(conexion(), 0))
            cmbRecalculo->addItem(n.rec_desc, n.rec_id);
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
    cmbRecalculo->setCurrentIndex(0);
}

void FrmArt::llenar_marcas()
{
    const QString texto = txtMarca->currentText();
    try {
        cargar_marcas_articulos(txtMarca, QString());
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
    txtMarca->setEditText(texto);
}

void FrmArt::llenar_almacenes()
{
    llenar_combo_almacenes(cmbAlm, QStringLiteral("(Seleccione)"), 0);
}

// ------------------------------------------------------------------ load

void FrmArt::cargar_articulo()
{
    try {
        indice_componente = 0;
        limpiar_componente();
        Recordset rs;
        rs.abrir(QStringLiteral("SELECT * FROM articulos WHERE codigo = ?"), {txtCodigo->text()});
        if (!rs.eof()) {
            ruta_foto_.clear();  // a picture chosen for the article shown before is not stored under this one
            bloquear_campos(false, 0);
            auto texto = [&](const char* c) { return rs.texto(QLatin1String(c)); };
            auto si_hay = [&](QLineEdit* caja_, const char* c) {
                if (!texto(c).isEmpty())
                    caja_->setText(texto(c));
            };
            si_hay(txtCodigo, "codigo");
            si_hay(txtDes, "descripcion");
            // A stored value that its list does not hold stops the load with the warning.
            const auto elegir_texto = [](QComboBox* c, const QString& t) {
                const int i = c->findText(t, Qt::MatchFixedString);
                if (i < 0)
                    throw ErrorBD(kValorNoValido);
                c->setCurrentIndex(i);
            };
            if (!texto("tipoiva").isEmpty())
                elegir_texto(cmbIVA, texto("tipoiva"));
            if (!texto("tipoart").isEmpty())
                elegir_texto(cmbtip, texto("tipoart"));
            // A stored code is shown by its row; a row that the list does not hold is said and the
            // load goes on.
            if (!texto("gruart").isEmpty())
                asignar_texto_combo(cmbGru, QStringLiteral("SELECT codigo, descripcion FROM tipoart WHERE codigo = ?"),
                                    {texto("gruart")});
            si_hay(txtccVenta, "cc_venta");
            si_hay(txtccCompra, "cc_compra");
            si_hay(txtccDif, "cc_dif");
            si_hay(txtPre, "precio");
            si_hay(txtPre2, "precio2");
            si_hay(txtPre3, "precio3");
            si_hay(txtPre4, "precio4");
            if (rs.nulo(QStringLiteral("cod_alm")))
                cmbAlm->setCurrentIndex(-1);
            else if (rs.entero(QStringLiteral("cod_alm")) > 0 && !elegir_dato(cmbAlm, rs.entero(QStringLiteral("cod_alm"))))
                throw ErrorBD(kValorNoValido);
            auto por_clave = [&](QComboBox* c, const char* col, const QString& sql) {
                if (rs.nulo(QLatin1String(col)))
                    c->setCurrentIndex(0);
                else
                    asignar_texto_combo(c, sql, {rs.entero(QLatin1String(col))});
            };
            por_clave(cmbPres, "cod_pre", QStringLiteral("SELECT pre_id, pre_des FROM presentacion WHERE pre_id = ?"));
            por_clave(cmbUnidad, "cod_uni", QStringLiteral("SELECT uni_id, uni_des FROM unidad WHERE uni_id = ?"));
            por_clave(cmbClas, "cla_id", QStringLiteral("SELECT cla_id, cla_des FROM clasificacion WHERE cla_id = ?"));
            por_clave(cmbClas2, "cla_id2", QStringLiteral("SELECT cla_id, cla_des FROM clasificacion WHERE cla_id = ?"));
            // The level is shown by the name the stored procedure gives for it: a level it does not
            // give, or one the list lacks, stops the load.
            if (const int nivel = rs.entero(QStringLiteral("id_rec")); nivel > 0) {
                const QList<NivelRecalculo> niveles = trae_recalculo(conexion(), nivel);
                if (niveles.isEmpty())
                    throw ErrorBD(kValorNoValido);
                elegir_texto(cmbRecalculo, niveles.front().rec_desc);
            }
            auto marcar = [&](QCheckBox* c, const char* col) { c->setChecked(rs.entero(QLatin1String(col)) != 0); };
            marcar(chkVenta, "venta");
            marcar(chkSerial, "serial");
            marcar(chkInactivo, "inactivo");
            marcar(chkDsto, "descuento");
            marcar(chkInces, "inces");
            marcar(chkDir, "directo");
            marcar(chkInd, "indirecto");
            marcar(chkImportado, "importado");
            txtSmax->setText(rs.nulo(QStringLiteral("stock_max")) ? QStringLiteral("0") : texto("stock_max"));
            txtSmin->setText(rs.nulo(QStringLiteral("stock_min")) ? QStringLiteral("0") : texto("stock_min"));
            // Both options first set off (none of the three shows), then the stored one.
            for (QRadioButton* o : {OptNone, optCon, OptEst}) {
                o->setAutoExclusive(false);
                o->setChecked(false);
                o->setAutoExclusive(true);
            }
            const int consulta = rs.entero(QStringLiteral("consulta"));
            if (consulta == 1)
                optCon->setChecked(true);
            else if (consulta == 2)
                OptEst->setChecked(true);
            txtCarac->setText(texto("caracteristica"));
            for (QLineEdit* c : {txtPre, txtPre2, txtPre3, txtPre4})
                c->setText(formato(leer_numero(c->text())));
            const bool bloqueo = leer_opcion_empresa(QStringLiteral("cajas")) && leer_opcion_empresa(QStringLiteral("pre_cla"));
            for (QLineEdit* c : {txtPre, txtPre2, txtPre3, txtPre4})
                c->setReadOnly(bloqueo);
            txtSmax->setText(formato(rs.doble(QStringLiteral("stock_max"))));
            txtSmin->setText(formato(rs.doble(QStringLiteral("stock_min"))));
            // bytes that are no picture stop the load with the warning
            mostrar_foto_registro(rs, pFoto, txtCodigo->text());
            txtCodigo->setEnabled(false);
            const QString codigo = txtCodigo->text();
            cargar_componentes(codigo);
            cargar_derivados(codigo);
            cargar_lista_precios(codigo);
            cargar_estadisticas();
            txtExistencia->setText(formato(existencia_articulo_a_fecha(codigo, hoy())));
            txtMarca->setEditText(texto("marca"));
            auto formateado = [&](QLineEdit* c, const char* col) {
                c->setText(rs.nulo(QLatin1String(col)) ? QString() : formato(rs.doble(QLatin1String(col))));
            };
            formateado(txtCosto, "pro_costo");
            txtPlano->setText(texto("archivo"));
            formateado(txtCap, "capacidad");
            formateado(txtBot, "botella");
            formateado(txtGl, "gl");
            txtCavidad->setText(texto("cavidad"));
            formateado(txtPeso, "peso");
            txtCvta->setText(texto("cc_costo"));
            txtccDev->setText(texto("cc_dev"));
            txtEspecificacion->setPlainText(texto("especificacion"));
            txtReferencias->setText(texto("referencias"));
            traspaso().valor_seleccionado = rs.campo(QStringLiteral("id_ubicacion"));
            // numbers in the regional form, as the boxes are read back
            auto numero = [&](QLineEdit* c, const char* col) {
                c->setText(rs.nulo(QLatin1String(col)) ? QString() : numero_plano(rs.doble(QLatin1String(col))));
            };
            numero(txtDcto, "dcto");
            numero(txtFactor2, "factor2");
            numero(txtFactor3, "factor3");
            numero(txtFactor4, "factor4");
            const int lista = rs.entero(QStringLiteral("sel_precio")) - 1;
            if (lista < -1 || lista >= cmbLista->count())
                throw ErrorBD(kValorNoValido);
            cmbLista->setCurrentIndex(lista);
            txtCodBarra->setText(texto("codigo_barra"));
            numero(txtMultiplo, "multiplo");
        }
        rs.cerrar();
        cargar_log_articulo();
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
}

void FrmArt::cargar_estadisticas()
{
    const EstadisticasArticulo e = leer_estadisticas_articulo(txtCodigo->text());
    txttotV->setText(e.total_ventas);
    txtTotC->setText(e.total_compras);
    txtultfv->setText(e.ultima_fecha_venta);
    txtUltfc->setText(e.ultima_fecha_compra);
    txtUltpv->setText(e.ultimo_precio_venta);
    txtUltpc->setText(e.ultimo_precio_compra);
}

void FrmArt::cargar_log_articulo()
{
    try {
        Recordset rs;
        rs.abrir(QStringLiteral("SELECT * FROM log_articulos WHERE codigo = ? ORDER BY modificado DESC"), {txtCodigo->text()});
        Datalog->clear();
        Datalog->setRowCount(0);
        const int n = rs.cantidad_campos();
        QStringList titulos;
        for (int i = 0; i < n; ++i)
            titulos << rs.nombre_campo(i);
        titulos << QStringLiteral("hora");
        Datalog->setColumnCount(titulos.size());
        Datalog->setHorizontalHeaderLabels(titulos);
        for (int fila = 0; !rs.eof(); rs.siguiente(), ++fila) {
            Datalog->insertRow(fila);
            for (int i = 0; i < n; ++i) {
                // the picture's bytes are no text to show
                const bool foto = rs.nombre_campo(i).compare(QLatin1String("foto"), Qt::CaseInsensitive) == 0;
                Datalog->setItem(fila, i, new QTableWidgetItem(foto ? QString() : a_texto(rs.campo(i))));
            }
            Datalog->setItem(fila, n,
                             new QTableWidgetItem(a_fecha_hora(rs.campo(QStringLiteral("modificado"))).toString(QStringLiteral("HH:mm:ss"))));
        }
    } catch (const ErrorBD&) {
        // the log is shown when it can be
    }
}

// ------------------------------------------------------------------ save

bool FrmArt::reunir_datos(DatosArticulo& d)
{
    d.codigo = txtCodigo->text();
    d.descripcion = txtDes->text();
    d.tipoiva = cmbIVA->currentText();
    d.tipoart = cmbtip->currentText();
    d.marca = txtMarca->currentText();
    d.cc_compra = txtccCompra->text();
    d.cc_venta = txtccVenta->text();
    d.cc_dif = txtccDif->text();
    d.cc_costo = txtCvta->text();
    d.cc_dev = txtccDev->text();
    d.cavidad = txtCavidad->text();
    d.archivo = txtPlano->text();
    d.especificacion = txtEspecificacion->toPlainText();
    d.referencias = txtReferencias->text();
    d.codigo_barra = txtCodBarra->text();
    d.caracteristica = txtCarac->text().trimmed().isEmpty() ? txtDes->text() : txtCarac->text();
    d.gruart = clave_combo(cmbGru, 20);
    d.cod_pre = clave_o_nulo(cmbPres);
    d.cod_uni = clave_o_nulo(cmbUnidad);
    d.cla_id = clave_o_nulo(cmbClas);
    d.cla_id2 = clave_o_nulo(cmbClas2);
    d.cod_alm = cmbAlm->currentIndex() > 0 ? cmbAlm->currentData() : QVariant();
    d.id_rec = cmbRecalculo->currentData().toInt();
    d.sel_precio = cmbLista->currentIndex() + 1;
    d.venta = bandera(chkVenta);
    d.descuento = bandera(chkDsto);
    d.inactivo = bandera(chkInactivo);
    d.inces = bandera(chkInces);
    d.indirecto = bandera(chkInd);
    d.directo = bandera(chkDir);
    d.importado = bandera(chkImportado);
    d.serial = bandera(chkSerial);
    d.consulta = optCon->isChecked() ? 1 : OptEst->isChecked() ? 2 : 0;
    // Lenient boxes: rewritten with the number read.
    for (QLineEdit* c : {txtPre, txtSmax, txtSmin})
        c->setText(numero_plano(leer_numero(c->text())));
    d.precio = leer_numero(txtPre->text());
    d.precio2 = numero_estricto(txtPre2);
    d.precio3 = numero_estricto(txtPre3);
    d.precio4 = numero_estricto(txtPre4);
    d.factor2 = numero_o(txtFactor2, 1);
    d.factor3 = numero_o(txtFactor3, 1);
    d.factor4 = numero_o(txtFactor4, 1);
    d.dcto = numero_o(txtDcto, 0);
    d.capacidad = numero_estricto(txtCap);
    d.botella = numero_estricto(txtBot);
    d.gl = numero_estricto(txtGl);
    d.peso = numero_estricto(txtPeso);
    d.stock_max = leer_numero(txtSmax->text());
    d.stock_min = leer_numero(txtSmin->text());
    d.multiplo = std::abs(numero_o(txtMultiplo, 0));
    d.id_ubicacion = traspaso().valor_seleccionado;
    d.ruta_foto = ruta_foto_;
    for (int i = 0; i < Lista->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* it = Lista->topLevelItem(i);
        FilaComponente f;
        f.codigo = it->text(0);
        f.descripcion = it->text(1);
        const QString medida = it->text(2).trimmed();
        f.unidad = medida.isEmpty() ? QVariant() : QVariant(valor_oculto_combo(it->text(2)).toInt());
        f.cantidad = leer_numero(it->text(3));
        f.precio = leer_numero(it->text(5));
        f.id = it->text(9).toLongLong();
        d.componentes.push_back(f);
    }
    for (int i = 0; i < ListaDer->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* it = ListaDer->topLevelItem(i);
        d.derivados.push_back({it->text(0), it->text(1), it->text(2), leer_numero(it->text(3)), it->text(5).toLongLong()});
    }
    for (int i = 0; i < ListPrecio->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* it = ListPrecio->topLevelItem(i);
        d.rangos.push_back({leer_numero(it->text(0)), leer_numero(it->text(1)), leer_numero(it->text(2)), it->text(3).toLongLong()});
    }
    d.componentes_quitados = componentes_quitados_;
    return true;
}

void FrmArt::guardar_articulo()
{
    try {
        if (txtCodigo->text().isEmpty() || txtDes->text().isEmpty() || txtPre->text().isEmpty()) {
            mostrar_advertencia(QStringLiteral("los campos en Azules son obligatorios "));
            return;
        }
        traspaso().auditoria_accion = QStringLiteral("Modificó");
        if (!puede_modificar_articulos()) {
            mostrar_advertencia(kSinPermisoAccion);
            return;
        }
        if (cmbGru->currentIndex() == 0) {
            mostrar_advertencia(QStringLiteral("Seleccione un grupo de artículos para continuar"));
            cmbGru->setFocus();
            return;
        }
        DatosArticulo d;
        reunir_datos(d);
        const QString repetidos = articulos_mismo_codigo_barra(d.codigo_barra, d.codigo);
        if (!repetidos.isEmpty() &&
            ui().pregunta_sencilla(sesion().titulo_decision, QStringLiteral("Los siguientes artículos tienen el mismo código de barra") +
                                                        repetidos + QStringLiteral(" ¿,Desea continuar?")) != Respuesta::Si)
            return;
        const ResultadoGuardarArticulo r = guardar_registro_articulo(d, windowTitle());
        traspaso().auditoria_accion = r.nuevo ? QStringLiteral("Registró") : QStringLiteral("Modificó");
        txtCodigo->setText(r.codigo);
        ruta_foto_.clear();
        bloquear_campos(true, 0);
    } catch (const CodigoNoValido& e) {
        mostrar_rechazo(e, this);
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
}

}  // namespace morvel
